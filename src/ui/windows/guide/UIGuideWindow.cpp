/*
 * Runs tutorial steps one at a time over the other windows. GuideStart leads to StartGuide, which
 * takes the step from GuideModel and waits; ExecuteGuide then finds the target, and a repeating
 * timer runs FollowTarget to place the proxy button and the hand. Once the target rests, it is
 * moved under this window's root. A tap on the proxy calls the target's callback, records the step
 * and may start the next. FinishGuide is the common way out: it clears the state and puts the
 * target back, so it must run before another StartGuide.
 */
#include "ui/windows/guide/UIGuideWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/guide/EGuideType.h"
#include "game/state/guide/GuideData.h"
#include "game/state/guide/GuideModel.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/UiSystem.h"
#include "ui/main/widget/ButtonExtend.h"
#include "ui/main/widget/IGuideActionFace.h"
#include "ui/main/widget/ToggleExtend.h"
#include "ui/main/window/UIInfo.h"
#include "ui/windows/guide/UIGuideHandBehaviour.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIGuideWindow);

namespace {

// The kinds GetUINormal yields. Button and Toggle take the callback from the target itself and
// follow it; Behaviour follows the button its behaviour names; None gives no callback, so the step
// is not shown.
enum class EGuideUINormal : int { None = 0, Behaviour = 1, Button = 2, Toggle = 3 };

// The hands in their bridge order, by the place each stands.
constexpr EGuideHandPosition kHandPositions[] = {
    EGuideHandPosition::Right,       EGuideHandPosition::Left,       EGuideHandPosition::Bottom,
    EGuideHandPosition::BottomRight, EGuideHandPosition::BottomLeft, EGuideHandPosition::RightHalf,
    EGuideHandPosition::LeftHalf,    EGuideHandPosition::BottomHalf,
};

// Canvas units the hand's text keeps from the screen's sides.
constexpr float kTextMargin = 16.0f;

void SetShown(host::GameObject* object, bool shown) {
    if (object != nullptr && !object->IsDestroyed()) {
        object->SetActive(shown);
    }
}

} // namespace

const WidgetTable<UIGuideWindow>& UIGuideWindow::Widgets() {
    using W = WidgetTable<UIGuideWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UIGuideWindow::m_GuideBtn>(0),
        W::Bind<BridgeList::ChildObjects, &UIGuideWindow::m_BgObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIGuideWindow::m_MaskObj>(1),
        W::Bind<BridgeList::ChildObjects, &UIGuideWindow::m_RootObj>(2),
        W::Bind<BridgeList::ChildObjects, &UIGuideWindow::m_HandObjs>(3),
    };
    return table;
}

void UIGuideWindow::OnInit() {
    m_GuideTransf = m_GuideBtn ? m_GuideBtn->GetGameObject().GetRectTransform() : nullptr;
    for (std::size_t i = 0; i < m_HandObjs.size(); ++i) {
        // The list index is not the enum value: index 3 is BottomRight, whose value is 4, because
        // Top has no hand. Hence the lookup through kHandPositions.
        m_MapHandRight[kHandPositions[i]] =
            Utility::HostkitAPI::GetBehaviour<UIGuideHandBehaviour>(m_HandObjs[i]);
    }
}

// Null for a position without a hand, such as Top, so callers check the result.
UIGuideHandBehaviour* UIGuideWindow::Hand(EGuideHandPosition position) const {
    const auto found = m_MapHandRight.find(position);
    return found != m_MapHandRight.end() ? found->second : nullptr;
}

void UIGuideWindow::OnActivate() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::GuideStart, EventHandler::Of<&UIGuideWindow::ShowGuideEvent>(this));
    events.Subscribe(UIEvent::GuideCloseUI, EventHandler::Of<&UIGuideWindow::OnGuideCloseUI>(this));
}

void UIGuideWindow::OnDeactivate() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::GuideStart, EventHandler::Of<&UIGuideWindow::ShowGuideEvent>(this));
    events.Unsubscribe(UIEvent::GuideCloseUI, EventHandler::Of<&UIGuideWindow::OnGuideCloseUI>(this));
}

// Opening starts from a clean state with everything hidden; the window then waits for GuideStart.
void UIGuideWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    FinishGuide();
}

void UIGuideWindow::OnTeardown() {
    // The lifted target belongs to another window: it goes home before this one goes.
    PutBackGuideObj();
    // Both timers call back into this window, so neither may outlive it.
    RemoveTimer(m_TagetTimer);
    RemoveTimer(m_WaitTimer);
}

void UIGuideWindow::OnClick(host::GameObject* clicked) {
    if (clicked != nullptr && m_GuideBtn && clicked == &m_GuideBtn->GetGameObject()) {
        OnClickGuideBtn();
    }
}

// Takes the id by reference and resets it to INT_MIN, the mark for no timer, so a repeated call
// does nothing.
void UIGuideWindow::RemoveTimer(int& timerId) {
    if (timerId != INT_MIN) {
        GameEntry::Timer().Remove(timerId);
        timerId = INT_MIN;
    }
}

void UIGuideWindow::ShowGuideEvent(ObjectRef, const GameEventArgs&) {
    StartGuide();
}

void UIGuideWindow::StartGuide() {
    // A GuideStart that comes while a step is waiting or shown is dropped; m_IsGuiding falls only
    // in FinishGuide.
    if (m_IsGuiding) {
        return;
    }
    GuideModel* guide = LookUpModel<GuideModel>();
    GuideData* step = guide != nullptr ? guide->GetGuideData() : nullptr;
    if (step == nullptr) {
        return;
    }
    m_CurrentGuideData = step;
    m_IsGuiding = true;
    // Any step but a weak one shows the background already during the wait; the mask comes on only
    // when ExecuteGuide has found the target.
    if (step->GetGuideType() != static_cast<int>(EGuideType::WeakGuide)) {
        SetShown(m_BgObj.Get(), true);
        SetShown(m_MaskObj.Get(), false);
    } else {
        SetShown(m_BgObj.Get(), false);
    }
    RemoveTimer(m_WaitTimer);
    m_WaitTimer = GameEntry::Timer().AddTimer(
        this, step->FinishEvent() == GuideData::kResumePoint ? kResumeWaitMs : kWaitMs, [this] {
            // Cleared before ExecuteGuide, which may skip the step and start a new wait; clearing
            // it afterwards would lose the new timer's id.
            m_WaitTimer = INT_MIN;
            ExecuteGuide();
        });
}

bool UIGuideWindow::TargetCanExist(const GuideData& step) {
    const std::string& owner = step.GetUIName();
    if (!UIModuleRegistry::Contains(UIModule::FullClassName(owner))) {
        return false;
    }
    // The window's content is checked only when its path is known and a resource module exists;
    // otherwise being registered is enough.
    const UIPathData* window = UIInfo::Find(owner);
    return window == nullptr || !GameEntry::HasSlot(ModuleSlot::Resource) ||
           GameEntry::Resource().InContent(window->Path());
}

// Records the step as finished without showing it, so that a target that cannot exist does not
// hold up the tutorial. The next step goes through StartGuide and its wait, so a run of skipped
// steps does not recurse.
void UIGuideWindow::SkipStep() {
    GuideData* step = m_CurrentGuideData;
    GameEntry::Logger().Warning("The tutorial step {0} points at {1}, which is not built yet: skipped",
                                step->Id(), step->GetGuideKey());
    const bool next = step->GetNextStep();
    // Dropped before the step is recorded, so a GuideCloseUI raised meanwhile finds no current
    // step.
    m_CurrentGuideData = nullptr;
    step->FinishGuide();
    FinishGuide();
    if (next) {
        StartGuide();
    }
}

void UIGuideWindow::ExecuteGuide() {
    GuideData* step = m_CurrentGuideData;
    if (step == nullptr) {
        FinishGuide();
        return;
    }
    if (!TargetCanExist(*step)) {
        SkipStep();
        return;
    }
    UIManager& ui = GameEntry::UI();
    const bool pop = ui.IsShowPop();
    const bool weak = step->GetGuideType() == static_cast<int>(EGuideType::WeakGuide);
    // The main window must be showing for every step. A step that points into the main window also
    // waits until no popup is up, and a weak step needs to be open with no popup wherever it
    // points.
    const bool ready = !(step->GetUIName() == UIInfo::UIMainWindow.Name() && pop) &&
                       ui.IsUIShow(UIInfo::UIMainWindow) && (!weak || (step->IsOpen() && !pop));
    if (ready) {
        m_CurrentHand = Hand(static_cast<EGuideHandPosition>(step->GetGuideHandPosition()));
        if (m_CurrentHand != nullptr) {
            m_CurrentHand->SetGuideData(step);
        }
        // A target without a usable callback counts as not found, since a tap on the proxy would
        // have nothing to press.
        if (host::GameObject* target = GetGuideById(*step); target != nullptr && m_GuideCallback != nullptr) {
            SetShown(m_MaskObj.Get(), true);
            SetShown(m_GuideBtn ? &m_GuideBtn->GetGameObject() : nullptr, true);
            GameEntry::Logger().Info("Tutorial step {0} points at {1}", step->Id(), host::PathOf(*target));
            return;
        }
    }
    // Not now: the step stays unfinished and the next GuideStart tries it again.
    FinishGuide();
}

// Resolves the step's target, its callback and the object to follow, and starts the follow timer.
// The callback is cleared first, so a failed lookup cannot leave the previous step's behind.
host::GameObject* UIGuideWindow::GetGuideById(GuideData& step) {
    host::GameObject* target = step.GetGuideTarget();
    m_GuideCallback = nullptr;
    if (target == nullptr || target->IsDestroyed()) {
        return nullptr;
    }
    // This is the object that gets lifted, whole; m_Target, the one followed, may be just a button
    // of it.
    m_GuideScoureObj = target;
    host::GameObject* followed = nullptr;
    switch (static_cast<EGuideUINormal>(step.GetUINormal())) {
    case EGuideUINormal::Toggle:
        m_GuideCallback = target->GetComponent<ToggleExtend>();
        followed = target;
        break;
    case EGuideUINormal::Button:
        m_GuideCallback = target->GetComponent<ButtonExtend>();
        followed = target;
        break;
    case EGuideUINormal::Behaviour: {
        auto* behaviour = Utility::HostkitAPI::GetBehaviour<UIBehaviour>(target);
        m_GuideCallback = dynamic_cast<IGuideActionFace*>(behaviour);
        followed = behaviour != nullptr ? behaviour->GetGuideButton() : nullptr;
        if (followed == nullptr) {
            m_GuideCallback = nullptr;
            GameEntry::Logger().Error("引导关联的按钮为空");
        }
        break;
    }
    case EGuideUINormal::None:
        break;
    }
    m_Target = followed;
    m_HasButtonRect = false;
    RemoveTimer(m_TagetTimer);
    if (followed != nullptr) {
        // A behaviour's button is placed at once; the other kinds wait for the first tick,
        // kFollowMs later.
        if (static_cast<EGuideUINormal>(step.GetUINormal()) == EGuideUINormal::Behaviour) {
            FollowTarget();
        }
        m_TagetTimer = GameEntry::Timer().AddTimer(this, kFollowMs, 0, [this] { FollowTarget(); });
    }
    return m_GuideCallback != nullptr ? target : nullptr;
}

// Turns a world position into this window's own space, where the proxy and the hand are placed.
host::Vector3 UIGuideWindow::ToLocal(host::Vector3 world) const {
    const host::GameObject* window = WindowObject();
    return window != nullptr ? window->GetTransform().InverseTransformPoint(world) : world;
}

void UIGuideWindow::FollowTarget() {
    host::GameObject* followed = m_Target.Get();
    if (followed == nullptr || m_CurrentHand == nullptr) {
        return;
    }
    // Happens once per step, on the first call that has both a target and a hand.
    if (!m_HasButtonRect) {
        m_HasButtonRect = true;
        m_CurrentHand->ShowUI();
        GameEntry::Event().FireNow(this, UIEvent::GuideMaskStart);
    }
    const host::Vector3 world = followed->GetTransform().Position();
    // An unchanged position since the last call means the target has come to rest, and only then
    // is it lifted. A target still sliding in is tracked tick by tick; once lifted, further calls
    // change nothing.
    if (m_LastPositionKnown && world == m_LastPosition) {
        MoveGuideObj();
        return;
    }
    m_LastPosition = world;
    m_LastPositionKnown = true;
    // Laid out first, so that the layout takes the placements below as moves and keeps them.
    GameEntry::Host().Ui().EnsureLayout();
    const host::Vector3 local = ToLocal(world);
    host::Vector3 centre = world;
    if (const host::RectTransform* rect = followed->GetRectTransform()) {
        const host::RectTransform::Rect& r = rect->GetRect();
        // The middle in the target's own space: a rectangle starting at x = 0 with width 100 gives
        // 50, one starting at -50 gives 0.
        centre = followed->GetTransform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
        if (m_GuideTransf != nullptr) {
            // With the target's pivot and size, the proxy covers it exactly when placed at the
            // target's origin.
            m_GuideTransf->SetPivot(rect->Pivot());
            m_GuideTransf->SetSizeDelta({r.width, r.height});
        }
    }
    if (m_GuideTransf != nullptr) {
        m_GuideTransf->GetGameObject().GetTransform().SetLocalPosition(local);
    }
    // Our widgets' origins sit at a corner, so the hand points at the middle of the target.
    const host::Vector3 at = ToLocal(centre);
    const int offsetX = m_CurrentGuideData != nullptr ? m_CurrentGuideData->GetOffsetX() : 0;
    // The step's offset shifts the hand sideways only; the proxy stays on the target.
    m_CurrentHand->SetLocalPosition({at.x + static_cast<float>(offsetX), at.y, at.z});
    if (const host::RectTransform* window =
            WindowObject() != nullptr ? WindowObject()->GetRectTransform() : nullptr) {
        // Half the window's width less the margin: a width of 1080 gives 540 - 16 = 524.
        m_CurrentHand->KeepTextInside(window->GetRect().width * 0.5f - kTextMargin);
    }
}

// Moves the target under the root, noting its parent, sibling index and placement for
// PutBackGuideObj. Lifting twice would overwrite those notes with the root's, so m_IsLifted bars
// it.
void UIGuideWindow::MoveGuideObj() {
    host::GameObject* source = m_GuideScoureObj.Get();
    host::GameObject* root = m_RootObj.Get();
    if (source == nullptr || root == nullptr || m_IsLifted || source->Parent() == nullptr) {
        return;
    }
    m_IsLifted = true;
    m_SiblingIndex = source->SiblingIndex();
    m_GuideScoureParent = source->Parent();
    m_GuideScourePosition = source->GetTransform().LocalPosition();
    // Read before SetParent, which is told not to keep the world position; the local place under
    // the root is worked out from it.
    const host::Vector3 world = source->GetTransform().Position();
    host::RectTransform* rect = source->GetRectTransform();
    host::Vector2 size;
    if (rect != nullptr) {
        m_GuideScourePlacement = {rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(),
                                  rect->SizeDelta()};
        // The size comes from the laid-out rectangle, since a stretched target's size delta is not
        // its size.
        size = {rect->GetRect().width, rect->GetRect().height};
    }
    source->SetParent(root, false);
    const host::Vector3 local = root->GetTransform().InverseTransformPoint(world);
    if (rect != nullptr) {
        // Anchored at the root's centre with the size it had, so the layout keeps it where it stood.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({local.x, local.y});
        rect->SetLaidOutPosition({local.x, local.y});
    }
    source->GetTransform().SetLocalPosition(local);
}

// Returns the lifted target to its old parent, or destroys it if that parent is gone.
void UIGuideWindow::PutBackGuideObj() {
    host::GameObject* parent = m_GuideScoureParent.Get();
    host::GameObject* source = m_GuideScoureObj.Get();
    const bool lifted = m_IsLifted;
    // Cleared before any other work, so a FinishGuide set off by GuideMaskEnd finds nothing left
    // to put back.
    m_IsLifted = false;
    m_GuideScoureParent.Reset();
    if (!lifted) {
        return;
    }
    if (source != nullptr && parent != nullptr) {
        source->SetParent(parent, false);
        source->SetSiblingIndex(m_SiblingIndex);
        if (host::RectTransform* rect = source->GetRectTransform()) {
            // Anchors go back first, because the anchored position and size delta are measured
            // from them.
            rect->SetAnchorMin(m_GuideScourePlacement.anchorMin);
            rect->SetAnchorMax(m_GuideScourePlacement.anchorMax);
            rect->SetAnchoredPosition(m_GuideScourePlacement.anchoredPosition);
            rect->SetSizeDelta(m_GuideScourePlacement.sizeDelta);
            rect->SetLaidOutPosition({m_GuideScourePosition.x, m_GuideScourePosition.y});
        }
        source->GetTransform().SetLocalPosition(m_GuideScourePosition);
    } else if (source != nullptr && source->GetWorld() != nullptr) {
        // Its own window went while it was lifted: it goes too rather than stay on the tutorial's layer.
        source->GetWorld()->Destroy(source);
    }
    GameEntry::Event().FireNow(this, UIEvent::GuideMaskEnd);
}

// Presses the real widget through its callback, then records the step and chains on, in the same
// order as SkipStep.
void UIGuideWindow::OnClickGuideBtn() {
    if (m_GuideCallback != nullptr) {
        m_GuideCallback->GuideCallback();
    }
    // Read after the callback, because the press may itself have ended the guide, for instance by
    // a GuideCloseUI during a weak step; then only the clean-up is left.
    GuideData* step = m_CurrentGuideData;
    if (step == nullptr) {
        FinishGuide();
        return;
    }
    const bool next = step->GetNextStep();
    m_CurrentGuideData = nullptr;
    step->FinishGuide();
    FinishGuide();
    // Comes after FinishGuide, as StartGuide returns at once while m_IsGuiding is set.
    if (next) {
        StartGuide();
    }
}

// Only a weak step gives way when this event arrives; any other kind stays up until it is tapped.
void UIGuideWindow::OnGuideCloseUI(ObjectRef, const GameEventArgs&) {
    if (m_CurrentGuideData != nullptr &&
        m_CurrentGuideData->GetGuideType() == static_cast<int>(EGuideType::WeakGuide)) {
        FinishGuide();
    }
}

// Ends the showing, not the step: nothing is recorded here, so a step dropped this way can be
// offered again. It also runs with no guide active, as in OnOpen, and each part copes with having
// nothing to undo.
void UIGuideWindow::FinishGuide() {
    m_IsGuiding = false;
    m_GuideCallback = nullptr;
    m_CurrentGuideData = nullptr;
    if (m_CurrentHand != nullptr) {
        m_CurrentHand->HideUI();
        m_CurrentHand = nullptr;
    }
    // Forces a full placement for the next step, even if its target stands exactly where the last
    // one did.
    m_LastPositionKnown = false;
    SetShown(m_BgObj.Get(), false);
    SetShown(m_GuideBtn ? &m_GuideBtn->GetGameObject() : nullptr, false);
    // No mask is left behind: the finish hides it too.
    SetShown(m_MaskObj.Get(), false);
    // Stopped before the target goes back, so no later tick can lift it again.
    RemoveTimer(m_TagetTimer);
    RemoveTimer(m_WaitTimer);
    m_Target.Reset();
    PutBackGuideObj();
}

} // namespace brumbix
