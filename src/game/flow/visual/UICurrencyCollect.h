#pragma once

#include "framework/services/effect/ICurrencyCollect.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/scene/Routine.h"
#include "host/scene/Vector3.h"
#include "host/ui/ObjectPath.h"

#include <functional>
#include <vector>

namespace brumbix {

namespace host {
class GameObject;
}

// The burst of coin or diamond icons that fly to their counter: copies of the hidden icon model burst
// out around the effect, rest, fly to the target, and the effect object goes with them.
// Settings: "maxIcon", "minIcon", "maxCurrency" (ints), "range" (burst radius, world units),
// "timeToBoom", "timeToStop", "timeToCollect" (seconds), "prefab" (the icon model's path from here).
class UICurrencyCollect final : public host::CopyableComponent<UICurrencyCollect>, public ICurrencyCollect {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override { prefab.OnCopied(map); }

    void StartCollect(int coinCount, host::Vector3 to) override { BoombToCollectCurrency(coinCount, to); }
    void SetArrived(std::function<void()> arrived) override { m_Arrived = std::move(arrived); }
    void BoombToCollectCurrency(int count, host::Vector3 to);
    void StopAni();
    bool isPlaying() const { return m_Ani.IsRunning(); }
    // How many icons a count makes.
    int IconCount(int count) const;

    host::GameObject* ParentOfCurrency() const { return m_Parent.Get(); }
    // A point inside the unit circle; the game's random source unless set (tests give their own).
    static void SetRandomPoint(std::function<host::Vector3()> source);

    int maxIcon = 20;
    int minIcon = 3;
    int maxCurrency = 1000;
    float range = 1.0f;
    float timeToBoom = 0.3f;
    float timeToStop = 0.2f;
    float timeToCollect = 0.5f;
    host::ObjectRef prefab;

protected:
    void OnStart() override;

private:
    host::Routine Burst(int icons, host::Vector3 to);

    host::RoutineHandle m_Ani;
    host::Handle<host::GameObject> m_Parent;
    host::Vector3 _startPos;
    std::vector<host::Handle<host::GameObject>> m_Icons;
    std::vector<host::Vector3> m_Targets;
    std::function<void()> m_Arrived;
};

} // namespace brumbix
