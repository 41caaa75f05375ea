#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "host/scene/Component.h"

#include <cstdint>

namespace brumbix {

namespace host {
class Animator;
class InputDispatcher;
class World;
} // namespace host

// Sits on a vehicle model's root and drives its animator through the integer parameter "Action"; a
// quick tap (0.2 s at most) on one of the model's colliders plays that collider's action.
// Settings: "initActionId" (int, 1 when absent).
class HumanAnimatorController final : public host::CopyableComponent<HumanAnimatorController> {
public:
    // The scene layer of the model's tap colliders ("Actor").
    static constexpr int kActorLayer = 8;
    static constexpr double kTapSeconds = 0.2;
    static constexpr float kRayLength = 100.0f;

    HumanAnimatorController() = default;
    HumanAnimatorController(const HumanAnimatorController& other)
        : CopyableComponent(other), m_InitActionId(other.m_InitActionId) {}

    void ReadSettings(host::ComponentSettings& settings) override;

    // Sets the animator's "Action"; nothing without an animator.
    void SetAction(int id);
    // Keeps the role and the action and sets it.
    void Init(std::int32_t roleId, int actionId);
    // The action last set (what the animator was asked to play).
    int Action() const { return m_Action; }
    host::Animator* GetAnimator() const;

    // The tap on release at a screen point (y up) of a width x height screen.
    void CheckClickAnim(float x, float y, int width, int height);

    // Handlers of PlayHumanAnim (90019) <role, action>, RoleAdvancedShow (90029) and
    // RoleAdvancedShowFinish (90031).
    void OnPlayHumanAnim(ObjectRef sender, const GameEventArgs& e);
    void RoleAdvancedShow(ObjectRef sender, const GameEventArgs& e);
    void RoleAdvanceShowFinish(ObjectRef sender, const GameEventArgs& e);

    // The role this model shows.
    std::int32_t m_RoleId = 0;
    // What the controller sets when it starts.
    int m_InitActionId = 1;
    std::uint32_t layerMask = 1u << kActorLayer;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Subscribe(bool on);

    int m_Action = 0;
    double downTime = -1.0;
    bool m_Subscribed = false;
};

} // namespace brumbix
