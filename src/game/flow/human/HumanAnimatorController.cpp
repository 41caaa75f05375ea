/*
 * Sets the action parameter of a vehicle model's animator from three sources: the initial action,
 * events and taps. A tap is not played directly: OnUpdate times the touch, CheckClickAnim casts a
 * ray to find a HumanColliderAction, and that component fires PlayHumanAnim, which comes back
 * through OnPlayHumanAnim. The event handlers are subscribed only while the component is enabled.
 */
#include "game/flow/human/HumanAnimatorController.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/human/EHumanAnim.h"
#include "game/flow/human/HumanColliderAction.h"
#include "game/state/config/Constant.h"
#include "game/state/event/EventID.h"
#include "host/HostServices.h"
#include "host/animation/Animator.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/UiSystem.h"
#include "host/view3d/BoxCollider.h"
#include "host/view3d/Camera.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(HumanAnimatorController);

namespace {

bool EventsReachable() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Event);
}

} // namespace

void HumanAnimatorController::ReadSettings(host::ComponentSettings& settings) {
    // The present value is passed as the default, so an absent setting changes nothing.
    m_InitActionId = settings.Int("initActionId", m_InitActionId);
}

host::Animator* HumanAnimatorController::GetAnimator() const {
    return GetGameObject().GetComponent<host::Animator>();
}

void HumanAnimatorController::OnStart() {
    // Init stores its action in m_InitActionId too, so an Init made before the start isn't
    // overwritten with the default here.
    SetAction(m_InitActionId);
}

void HumanAnimatorController::OnEnable() {
    Subscribe(true);
}

void HumanAnimatorController::OnDisable() {
    Subscribe(false);
}

void HumanAnimatorController::Subscribe(bool on) {
    // The first test stops a double subscription. When events can't be reached the flag stays
    // unchanged, so a later call can try again.
    if (on == m_Subscribed || !EventsReachable()) {
        return;
    }
    m_Subscribed = on;
    EventManager& events = GameEntry::Event();
    events.SetSubscribed(EventID::PlayHumanAnim,
                         EventHandler::Of<&HumanAnimatorController::OnPlayHumanAnim>(this), on);
    events.SetSubscribed(EventID::RoleAdvancedShow,
                         EventHandler::Of<&HumanAnimatorController::RoleAdvancedShow>(this), on);
    events.SetSubscribed(EventID::RoleAdvancedShowFinish,
                         EventHandler::Of<&HumanAnimatorController::RoleAdvanceShowFinish>(this), on);
}

void HumanAnimatorController::SetAction(int id) {
    // Recorded even without an animator, so Action() tells what was asked for, not what is
    // playing.
    m_Action = id;
    if (host::Animator* animator = GetAnimator()) {
        animator->SetInteger(animator->ParameterName(), id);
    }
}

void HumanAnimatorController::Init(std::int32_t roleId, int actionId) {
    m_RoleId = roleId;
    m_InitActionId = actionId;
    SetAction(actionId);
}

void HumanAnimatorController::OnUpdate() {
    if (!GameEntry::Exists()) {
        return;
    }
    host::HostServices& host = GameEntry::Host();
    const host::Touch* touch = host.Ui().Input().FindTouch(0);
    if (touch == nullptr) {
        return;
    }
    if (touch->phase == host::TouchPhase::Began) {
        downTime = host.Time().RealTimeSinceStartup();
    } else if (touch->phase == host::TouchPhase::Ended) {
        // A negative downTime means that no press was seen, for instance when the finger was
        // already down before updates began. A press at 10.00 released at 10.15 is a tap; released
        // at 10.30 it is not.
        const bool quick = downTime >= 0.0 && host.Time().RealTimeSinceStartup() - downTime <= kTapSeconds;
        // Forgetting the press lets it count for one tap at most.
        downTime = -1.0;
        if (quick) {
            CheckClickAnim(touch->position.x, touch->position.y, host.Ui().ScreenWidth(),
                           host.Ui().ScreenHeight());
        }
    }
}

void HumanAnimatorController::CheckClickAnim(float x, float y, int width, int height) {
    // While a popup is shown, taps must not reach the model behind it.
    if (GameEntry::HasSlot(ModuleSlot::UI) && GameEntry::UI().IsShowPop()) {
        return;
    }
    const host::World* world = GetWorld();
    const host::Camera* camera = world != nullptr ? host::Camera::Main(*world) : nullptr;
    if (camera == nullptr || width <= 0 || height <= 0) {
        return;
    }
    host::Vector3 origin;
    host::Vector3 direction;
    host::ScreenPointToRay(*camera, x, y, width, height, origin, direction);
    // The default layerMask is 1 << 8, so colliders outside the "Actor" layer neither take the tap
    // nor block it.
    const host::RaycastHit hit = host::Raycast(*world, origin, direction, kRayLength, layerMask);
    if (hit.collider == nullptr) {
        return;
    }
    if (HumanColliderAction* action = hit.collider->GetGameObject().GetComponent<HumanColliderAction>()) {
        action->PlayHumanAnim();
    }
}

void HumanAnimatorController::OnPlayHumanAnim(ObjectRef, const GameEventArgs& e) {
    // The cast gives null for any other payload type. The order is role first, then action, as
    // HumanColliderAction fires it.
    const auto* data = dynamic_cast<const EventData<int, int>*>(&e);
    if (data == nullptr) {
        GameEntry::Logger().Error("{0} 事件参数类型错误", ToEventId(EventID::PlayHumanAnim));
        return;
    }
    // The event goes to every subscribed controller; the role id picks out the model it is meant
    // for.
    if (data->DataT == m_RoleId) {
        SetAction(data->DataK);
    }
}

void HumanAnimatorController::RoleAdvancedShow(ObjectRef, const GameEventArgs&) {
    // ActionParamBehaviour reads this flag and starts no random action while it is set, so it goes
    // up before the animator is told to change state. There is no role check: each subscribed
    // controller plays the show.
    Constant::IsRoleCombineAnim = true;
    SetAction(static_cast<int>(EHumanAnim::AdvanceShow));
}

void HumanAnimatorController::RoleAdvanceShowFinish(ObjectRef, const GameEventArgs&) {
    // Cleared before the closing action is set, so states entered from then on may pick random
    // actions again.
    Constant::IsRoleCombineAnim = false;
    SetAction(static_cast<int>(EHumanAnim::AdvanceShowFinish));
}

} // namespace brumbix
