#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>

namespace brumbix {

class GameEventArgs;

// Paces interstitials: a check from a main-screen tap asks for one only after enough seconds online since
// the last earned rewarded video and enough since the last interstitial. The coin tick counts the seconds.
class IdleControl final : public ControlBase {
public:
    // Seconds online before an interstitial, and seconds between two of them.
    static constexpr std::int64_t AD_Time = 140;
    static constexpr std::int64_t Ad_IntervalTime = 70;

    void OnPlayAdStart(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);
    void PlayInsertScreenAd(ObjectRef sender, const GameEventArgs& e);
    void UpdateOnlineTime(std::int64_t seconds);

    bool isShowInspireAd = false;
    std::int64_t onlineTime = 0;
    std::int64_t lastPlayAd = Ad_IntervalTime;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
