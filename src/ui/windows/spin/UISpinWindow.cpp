/*
 * Runs the prize wheel: clicks become Spin events that name the way of paying, and a PlaySpin
 * event coming back carries the winning id that the wheel turns to. OnPlay checks the id and
 * starts PlaySpin as a coroutine, which moves the wheel frame by frame, lights the winning cell
 * and, after a delay, fires GetSpinReward. cur_pos links one spin to the next: it is the cell
 * where the last turn ended, and the next turn is measured from it. The event handlers are
 * attached only between OnActivate and OnDeactivate.
 */
#include "ui/windows/spin/UISpinWindow.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/routine/CoroutineBehaviour.h"
#include "framework/core/routine/CoroutineManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/layout/AnimCurves.h"
#include "framework/services/ui/layout/CircleLayoutGroup.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/spin/SpinControl.h"
#include "game/flow/sound/SoundDefine.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/spin/SpinModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/TurntableTable.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "platform/facade/PlatformManager.h"
#include "ui/windows/spin/SpinPath.h"
#include "ui/windows/spin/UISpineItemBehaviour.h"

#include <algorithm>
#include <typeinfo>

namespace brumbix {

BRUMBIX_REGISTER_UI(UISpinWindow);

namespace {

constexpr std::int32_t kOneSpinText = 406202;
constexpr std::int32_t kSpinsText = 406201;

// An unbound widget never matches, not even a null object.
template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

// Without a curve in the scene: ease out, fast at first and slowing onto the cell.
float Curve(float t) {
    // A curve from the scene takes precedence, but only when it isn't empty.
    if (const AnimCurves* curves = AnimCurves::Instance(); curves != nullptr && !curves->SpinCurve.Empty()) {
        return curves->SpinCurve.Evaluate(t);
    }
    // Cubic ease out: at t = 0.5 the result is 1 - 0.125 = 0.875, so half the time covers seven
    // eighths of the turn.
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

} // namespace

const WidgetTable<UISpinWindow>& UISpinWindow::Widgets() {
    using W = WidgetTable<UISpinWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UISpinWindow::m_LeftText>(0),
        W::Bind<BridgeList::Texts, &UISpinWindow::m_RightText>(1),
        W::Bind<BridgeList::Texts, &UISpinWindow::m_TimeText>(2),
        W::Bind<BridgeList::Images, &UISpinWindow::arrItems>(0),
        W::Bind<BridgeList::Buttons, &UISpinWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UISpinWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UISpinWindow::m_CenterImageBtn>(2),
        W::Bind<BridgeList::Buttons, &UISpinWindow::m_LeftBtn>(3),
        W::Bind<BridgeList::Buttons, &UISpinWindow::m_RightBtn>(4),
        W::Bind<BridgeList::Buttons, &UISpinWindow::m_OpenBtn>(5),
        W::Bind<BridgeList::ChildObjects, &UISpinWindow::m_CircleLayoutObj>(0),
        W::Bind<BridgeList::ChildObjects, &UISpinWindow::m_CenterObj>(1),
        W::Bind<BridgeList::ChildObjects, &UISpinWindow::m_MaskClickObj>(2),
        W::Bind<BridgeList::Templates, &UISpinWindow::m_SpinItemObj>(0),
    };
    return table;
}

void UISpinWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UISpinWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UISpinWindow::OnInit() {
    UIWindow::OnInit();
    // The circle lays its children clockwise and the wheel turns clockwise onto its target, so cell k is
    // child (16 - k) mod 16: each cell then sits k steps counter-clockwise from the pointer.
    std::array<host::GameObject*, kCells> children{};
    // All children are made first, because their order under the circle decides their place; the
    // next loop then gives them cell numbers.
    for (int i = 0; i < kCells; ++i) {
        children[static_cast<std::size_t>(i)] =
            Utility::HostkitAPI::AddChild(m_CircleLayoutObj.Get(), m_SpinItemObj.Get());
    }
    for (int k = 0; k < kCells; ++k) {
        // Cell 0 is child 0, cell 1 is child 15 and cell 15 is child 1. The outer modulo brings k
        // = 0 back from 16 to 0.
        host::GameObject* cell = children[static_cast<std::size_t>((kCells - k) % kCells)];
        if (cell != nullptr) {
            cell->SetName("Cell" + std::to_string(k));
            Utility::HostkitAPI::SetActive(cell, true);
        }
        items[static_cast<std::size_t>(k)] = Utility::HostkitAPI::GetBehaviour<UISpineItemBehaviour>(cell);
    }
    if (m_CircleLayoutObj) {
        if (auto* circle = m_CircleLayoutObj->GetComponent<CircleLayoutGroup>()) {
            // Placed once all 16 children exist and are active.
            circle->ResetChildPosition();
        }
    }
    coroutineBehaviour = GameEntry::Coroutine().GetCoroutine(this);
}

void UISpinWindow::OnTeardown() {
    // The reward timer's callback uses this window, so timers owned by it must go before the
    // window does.
    GameEntry::Timer().RemoveByOwner(this);
    GameEntry::Coroutine().Release(coroutineBehaviour.Get());
    coroutineBehaviour = nullptr;
    UIWindow::OnTeardown();
}

void UISpinWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    for (const auto& row : GameEntry::Table().Turntable().GetAll()) {
        // Turntable ids count from 1 and cells from 0. Rows outside the wheel are skipped.
        const std::int32_t cell = row->Id() - 1;
        if (cell >= 0 && cell < kCells && items[static_cast<std::size_t>(cell)] != nullptr) {
            items[static_cast<std::size_t>(cell)]->Show(*row);
        }
    }
    // Clears the highlight of an earlier spin. The wheel's angle and cur_pos are left alone, so
    // they still agree with each other.
    for (const BoundWidget<host::Image>& image : arrItems) {
        Utility::HostkitAPI::SetActive(image.Get(), false);
    }
    Utility::VexelAPI::SetText(m_RightText.Get(),
                               GameEntry::Table().Define().GetInt(SpinControl::kDefinePrice));
    OnRefreshCount();
}

void UISpinWindow::OnActivate() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::PlaySpin, EventHandler::Of<&UISpinWindow::OnPlay>(this));
    // OnRefreshCount is overloaded, and the cast picks the version with event arguments.
    // OnDeactivate has to name the same one to take it off again.
    events.Subscribe(UIEvent::RefreshSpinCount,
                     EventHandler::Of<static_cast<void (UISpinWindow::*)(ObjectRef, const GameEventArgs&)>(
                         &UISpinWindow::OnRefreshCount)>(this));
}

void UISpinWindow::OnDeactivate() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::PlaySpin, EventHandler::Of<&UISpinWindow::OnPlay>(this));
    events.Unsubscribe(UIEvent::RefreshSpinCount,
                       EventHandler::Of<static_cast<void (UISpinWindow::*)(ObjectRef, const GameEventArgs&)>(
                           &UISpinWindow::OnRefreshCount)>(this));
}

void UISpinWindow::OnRefreshCount(ObjectRef, const GameEventArgs&) {
    OnRefreshCount();
}

void UISpinWindow::OnRefreshCount() {
    const SpinModel* spins = GameEntry::Model().GetModel<SpinModel>();
    const std::int32_t n = spins != nullptr ? spins->GetSpinCount() : 0;
    // A missing SpinModel counts as no spins. The free button's visibility set here also decides
    // what a click on the centre does.
    if (n <= 0) {
        Utility::HostkitAPI::SetActive(m_OpenBtn.Get(), false);
        return;
    }
    Utility::HostkitAPI::SetActive(m_OpenBtn.Get(), true);
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(m_TimeText.Get(), n == 1 ? language.GetString(kOneSpinText, 1)
                                                        : language.GetString(kSpinsText, n));
}

void UISpinWindow::OnClick(host::GameObject* clicked) {
    EventManager& events = GameEntry::Event();
    if (Is(m_MaskBtn, clicked)) {
        return;
    }
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
        return;
    }
    if (Is(m_CenterImageBtn, clicked)) {
        // The centre acts as the free button while that one is visible and usable, and as the
        // advert button otherwise.
        const bool free =
            m_OpenBtn && m_OpenBtn->GetGameObject().ActiveInHierarchy() && m_OpenBtn->IsInteractable();
        events.Fire(this, EventID::Spin, free ? SpinControl::kWayCount : SpinControl::kWayAdvert);
    } else if (Is(m_LeftBtn, clicked)) {
        events.Fire(this, EventID::Spin, SpinControl::kWayAdvert);
    } else if (Is(m_RightBtn, clicked)) {
        events.Fire(this, EventID::Spin, SpinControl::kWayDiamond);
    } else if (Is(m_OpenBtn, clicked)) {
        events.Fire(this, EventID::Spin, SpinControl::kWayCount);
    }
}

void UISpinWindow::OnPlay(ObjectRef, const GameEventArgs& e) {
    // The exact type is tested because the static_cast below does no check of its own.
    if (typeid(e) != typeid(EventData<int>)) {
        return;
    }
    const int id = static_cast<const EventData<int>&>(e).Data;
    // Ids are 1 to 16, so the target passed on is id - 1, from 0 to 15, and is a valid index into
    // arrItems.
    if (id < 1 || id > kCells) {
        GameEntry::Logger().Error("Turntable id {0} is not a cell of the wheel", id);
        return;
    }
    PlatformManager::GetInstance().LogEventClickSpin();
    if (coroutineBehaviour) {
        coroutineBehaviour->StartRoutine(PlaySpin(id - 1));
    }
    // Updates the number of free spins left right away, without waiting for the wheel to stop.
    OnRefreshCount();
}

void UISpinWindow::SetWheelZ(float z) {
    if (!m_CenterObj) {
        return;
    }
    host::Transform& wheel = m_CenterObj->GetTransform();
    // Only z changes; x and y are written back as read.
    const host::Vector3 start = wheel.LocalEulerAngles();
    wheel.SetLocalEulerAngles({start.x, start.y, z});
}

host::Routine UISpinWindow::PlaySpin(int target) {
    m_Spinning = true;
    // The click blocker stays up until the reward has been asked for, so it covers the turn and
    // the pause after it.
    Utility::HostkitAPI::SetActive(m_MaskClickObj.Get(), true);
    m_SoundId = SoundManagerExtend::PlaySound(GameEntry::Sound(), SoundDefine::Spin);
    // Reads cur_pos, so this must come before cur_pos is set to the target. From cell 3 to 5 it is
    // 5 + 16 - 3 = 18 cells of 22.5 degrees, 405, plus 1800, or 2205 degrees. Less six full turns
    // that leaves 45 degrees, exactly two cells.
    const float maxAngle = SpinPath::MaxAngle(cur_pos, target);
    // Read once. Each frame's angle is worked out from this start, so rounding errors don't add up
    // over the spin.
    const float startZ = m_CenterObj ? m_CenterObj->GetTransform().LocalEulerAngles().z : 0.0f;
    // Null before the first spin.
    Utility::HostkitAPI::SetActive(lastImage, false);
    float time = 0.0f;
    while (time < 1.0f) {
        // Progress runs from 0 to 1 over kSpinSeconds: a 0.02 s frame adds 0.005, so about 200
        // frames make a turn. The clamp stops a long frame from overshooting.
        time = std::clamp(time + GameEntry::Time().DeltaTime() / kSpinSeconds, 0.0f, 1.0f);
        SetWheelZ(SpinPath::ZAfter(startZ, maxAngle * Curve(time)));
        co_await host::WaitFrame{};
    }
    cur_pos = target;
    // Sets the exact end angle, whatever value a scene curve gives at 1. From a start of 0, the
    // 2205 degrees end at z = -45.
    SetWheelZ(SpinPath::ZAfter(startZ, maxAngle));
    lastImage = arrItems[static_cast<std::size_t>(target)].Get();
    Utility::HostkitAPI::SetActive(lastImage, true);
    // A negative id means there is no sound to stop.
    if (m_SoundId >= 0) {
        GameEntry::Sound().StopSound(m_SoundId);
        m_SoundId = -1;
    }
    // The pause leaves the highlight on view before the reward is asked for. The timer is owned by
    // the window, so OnTeardown can cancel it.
    GameEntry::Timer().AddTimer(this, kRewardDelayMs, 1, [this] {
        // Cleared before the event, so listeners already see the wheel at rest.
        m_Spinning = false;
        GameEntry::Event().Fire(this, EventID::GetSpinReward);
        Utility::HostkitAPI::SetActive(m_MaskClickObj.Get(), false);
    });
}

} // namespace brumbix
