#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "game/flow/human/RotationAnimation.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/tween/AnimationCurve.h"
#include "host/ui/ObjectPath.h"

#include <any>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

namespace brumbix {

namespace host {
class Asset;
class GameObject;
class Transform;
} // namespace host

// The game scene's one view of the current role's model: loads "Entity/Car/{model}.prefab" on request,
// puts the copy under its own object (whose turning turns the model), binds every part group its part
// record, drops the model shown before, and fires LoadHumanMeshFinish (90013) when the model is on screen
// or its load failed. It also moves the camera between its two placements and owns the build-up curve.
//
// Settings: "camera", "normalScreen", "fullScreen", "background" (object paths from this object),
// "animationCurve" (the build-up curve's keys, as AnimationCurve reads them).
class HumanManager final : public host::CopyableComponent<HumanManager> {
public:
    static constexpr const char* kModelPathFormat = "Entity/Car/{0}.prefab";
    static constexpr const char* kAdvanceEffectPath = "Prefab/FX/eff_hecheng01.prefab";
    // Milliseconds the unlock show waits before the model counts as ready.
    static constexpr std::uint32_t kUnlockShowDelay = 2500;

    HumanManager() = default;
    // A copy holds the settings only: no model, no load, no timer.
    HumanManager(const HumanManager& other);

    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override;

    // The last manager created; null once it is being destroyed.
    static HumanManager* Instance();
    // The build-up value of a part's progress on the instance's curve; 0 without an instance.
    static float GetAnimCurve(float progress);

    // Handlers of LoadHumanMesh (90012), RefreshRole (80013) and ShowRoleUnlockAnim (80071).
    void LoadHumanMesh(ObjectRef sender, const GameEventArgs& e);
    void OnShowRoleUnlockAnim(ObjectRef sender, const GameEventArgs& e);
    // Completion of a model load; userData holds the asset path.
    void LoadKolvarFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData);
    void ReleaseLastMesh();
    // Handlers of RoleAdvancedShow (90029) and RoleAdvancedShowFinish (90031).
    void RoleAdvancedShow(ObjectRef sender, const GameEventArgs& e);
    void RoleAdvanceShowFinish(ObjectRef sender, const GameEventArgs& e);
    // Handler of CameraScreen (80076) <int mode>: 1 normal placement, 2 full screen.
    void OnCameraScreen(ObjectRef sender, const GameEventArgs& e);

    host::GameObject* CurrentKolvar() const { return m_CurrentKolvar.Get(); }
    const std::string& CurrentAssetPath() const { return m_CurrentAssetPath; }
    RotationAnimation* GetRotationAnimation() const { return m_RotationAnimation.Get(); }
    host::GameObject* Background() const;
    host::AnimationCurve& AnimationCurve() { return m_AnimationCurve; }

    // Selects the unlock show for the next model that finishes loading; cleared when used.
    bool IsUnlockRole = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void BindParts(host::GameObject& instance);
    // Sets the model going and announces it.
    void Finish();
    void RemoveTimer();

    static host::Handle<HumanManager> s_Instance;

    host::Handle<RotationAnimation> m_RotationAnimation;
    std::string m_CurrentAssetPath;
    host::Handle<host::GameObject> m_CurrentKolvar;
    std::string m_LastAssetPath;
    host::Handle<host::GameObject> m_LastKolvar;
    host::ObjectRef m_Background;
    host::ObjectRef m_Camera;
    host::ObjectRef m_CameraFullScreen;
    host::ObjectRef m_CameraNormalScreen;
    host::AnimationCurve m_AnimationCurve;
    int m_UnlockTimer = INT32_MIN;
};

} // namespace brumbix
