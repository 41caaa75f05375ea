/*
 * Binds the main screen's widgets, builds its four tab panels and routes taps, tab changes and
 * events. OnInit needs the widgets bound already, as it copies the toggles and the panel templates
 * from them. OnOpen draws the whole screen once, and after that the handlers listed in Subscribe
 * redraw parts of it. Tab changes end in RefreshCarMenu, which keeps m_LastPart and m_LastIndex in
 * step. Vehicle changes end in ChangeArrow, which keeps m_currentSelectRoleIndex inside
 * m_roleUnlockData, sets the game's current role and can fire RefreshRole, an event this window
 * listens to itself.
 */
#include "ui/main/mainwindow/UIMainWindow.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/click/MainUIClickControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/daytask/DayTaskModel.h"
#include "game/state/doublead/DoubleFromADModel.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/role/ELockType.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/skill/SkillModel.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenAnimation.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/mainwindow/EnergyType.h"
#include "ui/main/mainwindow/PartListParamData.h"
#include "ui/main/mainwindow/ShopShowParam.h"
#include "ui/main/panel/UIMainPartBase.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/main/window/UIInfo.h"

#include <initializer_list>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIMainWindow);

namespace {

// The toast when the refit tab is chosen before the vehicle is at its full level.
constexpr std::int32_t kTextRefitLocked = 10066;

using Handler = void (UIMainWindow::*)(ObjectRef, const GameEventArgs&);

// The typed template parameter also picks the overload: RefreshCoin, for one, exists with and
// without event arguments, and only the form taking a sender and GameEventArgs fits Handler.
template <Handler Method>
EventHandler Bind(UIMainWindow* window) {
    return EventHandler::Of<Method>(window);
}

} // namespace

// Buttons are held as their objects: clicks arrive as the object pressed.
const WidgetTable<UIMainWindow>& UIMainWindow::Widgets() {
    using W = WidgetTable<UIMainWindow>;
    // Built on the first call and shared by all windows of this class, since it holds member
    // pointers and no widget. The numbers are places in the bridge's list of that kind and start
    // again at 0 for each kind, so they have to follow the order of the bridge's lists.
    static const W table{
        W::Bind<BridgeList::Texts, &UIMainWindow::m_CoinText>(0),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_PrestigeRText>(1),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_ProduceSpeedText>(2),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_DiamondText>(3),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_NoticeText>(4),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_DayTaskCountText>(5),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_EnergyTimeText>(6),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_GiftTimeText>(7),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_DoubleCountText>(8),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_SpeedTimeText>(9),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_PrestigeText>(10),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_N2OText>(11),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_SpinCountText>(12),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_GrowLevelText>(13),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_CarNameText>(14),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_CarName1Text>(15),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_CarProgressText>(16),
        W::Bind<BridgeList::Texts, &UIMainWindow::m_ThreeSpeedText>(17),
        W::Bind<BridgeList::Images, &UIMainWindow::m_CoinImage>(0),
        W::Bind<BridgeList::Images, &UIMainWindow::m_DiamondImage>(1),
        W::Bind<BridgeList::Images, &UIMainWindow::m_GrowImage>(2),
        W::Bind<BridgeList::Images, &UIMainWindow::m_SkillDotImage>(3),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_StoreBtn>(0),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_CoinBtn>(1),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_DiamondBtn>(2),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_SetBtn>(3),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_DayTaskBtn>(4),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_EnergyBtn>(5),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_GiftBtn>(6),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_VideoBtn>(7),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_SpeedBtn>(8),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_LeftBtn>(9),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_RightBtn>(10),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_ZoomBtn>(11),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_PrestigeBtn>(12),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_N2OBtn>(13),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_EngineBtn>(14),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_SpinBtn>(15),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_GrowLevelBtn>(16),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_ProduceBtn>(17),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_PartListBtn>(18),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_SkillListBtn>(19),
        W::Bind<BridgeList::Buttons, &UIMainWindow::m_RoleListBtn>(20),
        W::Bind<BridgeList::Toggles, &UIMainWindow::m_MainToggle>(0),
        W::Bind<BridgeList::Toggles, &UIMainWindow::m_CarToggle>(1),
        W::Bind<BridgeList::Toggles, &UIMainWindow::m_RefitToggle>(2),
        W::Bind<BridgeList::Toggles, &UIMainWindow::m_UpgradeToggle>(3),
        W::Bind<BridgeList::ChildObjects, &UIMainWindow::m_CoinFXObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIMainWindow::m_CoinFXEObj>(1),
        W::Bind<BridgeList::ChildObjects, &UIMainWindow::m_ContentObj>(2),
        W::Bind<BridgeList::ChildObjects, &UIMainWindow::m_ProduceFleetObj>(3),
        W::Bind<BridgeList::ChildObjects, &UIMainWindow::m_TapHintObj>(4),
        W::Bind<BridgeList::Templates, &UIMainWindow::m_PanelTemplates>(0),
        W::Bind<BridgeList::SpriteAtlas, &UIMainWindow::m_MainAtlas>(0),
        W::Bind<BridgeList::TweenAnimations, &UIMainWindow::m_CoinTween>(0),
    };
    return table;
}

void UIMainWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

// The table resets only what it binds. The toggle copies and the panel pointers are filled in
// OnInit, so they are cleared by hand; otherwise the next RefreshCarMenu would call HideUI through
// a stale m_LastPart.
void UIMainWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
    m_SystemArray = {};
    m_MainPartList = {};
    m_LastPart = nullptr;
}

void UIMainWindow::OnInit() {
    // The order is the tab index used throughout: 0 main, 1 car, 2 refit, 3 upgrade. It has to
    // match the order of the panel templates, because OnRefitToggle looks up a toggle here by the
    // index of the panel shown.
    m_SystemArray = {m_MainToggle, m_CarToggle, m_RefitToggle, m_UpgradeToggle};
    for (std::size_t i = 0; i < m_PanelTemplates.size(); ++i) {
        host::GameObject* copy = Utility::HostkitAPI::AddChild(m_ContentObj, m_PanelTemplates[i]);
        // A template that yields no copy leaves a null in its slot and the other panels keep their
        // indexes. RefreshCarMenu and OnResetGame both check for that null.
        if (copy == nullptr) {
            continue;
        }
        Utility::VexelAPI::SetFullScreen(copy->GetRectTransform());
        m_MainPartList[i] = Utility::HostkitAPI::GetBehaviour<UIMainPartBase>(copy);
        // Panels start hidden; RefreshCarMenu is what shows one, and it hides only the panel it
        // showed before.
        Utility::HostkitAPI::SetActive(copy, false);
    }
    GuideModel* guideModel = LookUpModel<GuideModel>();
    if (guideModel != nullptr) {
        // Registered under the same class name that OnClickEngineBtn passes to IsGuiding. Toggles
        // are held as components, so ObjectOf gives the guide their objects, while the buttons are
        // objects already.
        for (host::GameObject* target : std::initializer_list<host::GameObject*>{
                 m_ProduceBtn, m_N2OBtn, m_EngineBtn, ObjectOf(m_UpgradeToggle), ObjectOf(m_CarToggle),
                 ObjectOf(m_MainToggle), m_GrowLevelBtn, m_DayTaskBtn}) {
            guideModel->RegisterGuide(kClassName, target);
        }
    }
}

// One list serves both directions, so an event added here is also dropped on deactivation. Role
// changes and the role unlock animation share one handler.
void UIMainWindow::Subscribe(bool on) {
    EventManager& events = GameEntry::Event();
    events.SetSubscribed(UIEvent::RefreshCoinProduce, Bind<&UIMainWindow::RefreshCoin>(this), on);
    events.SetSubscribed(UIEvent::RefreshDiamondProduce, Bind<&UIMainWindow::RefreshDiamond>(this), on);
    events.SetSubscribed(UIEvent::RefreshCoinProduceSpeed, Bind<&UIMainWindow::RefreshCoinProduceSpeed>(this),
                         on);
    events.SetSubscribed(UIEvent::RefreshRole, Bind<&UIMainWindow::RefreshRole>(this), on);
    events.SetSubscribed(UIEvent::ShowRoleUnlockAnim, Bind<&UIMainWindow::RefreshRole>(this), on);
    events.SetSubscribed(UIEvent::ShowSkillSystem, Bind<&UIMainWindow::RefreshSkillSystem>(this), on);
    events.SetSubscribed(UIEvent::RefreshRoleGrowLevel, Bind<&UIMainWindow::RefreshGrowLevel>(this), on);
    events.SetSubscribed(UIEvent::RefreshRoleQualityLevel, Bind<&UIMainWindow::RefreshRoleQualityLevel>(this),
                         on);
    events.SetSubscribed(UIEvent::RefreshRoleLevel, Bind<&UIMainWindow::RefreshRoleLevel>(this), on);
    events.SetSubscribed(UIEvent::RefreshPartUnlock, Bind<&UIMainWindow::ShowPrestige>(this), on);
    events.SetSubscribed(UIEvent::RefreshSpinCount, Bind<&UIMainWindow::ShowSpinCount>(this), on);
    events.SetSubscribed(UIEvent::GuideFinish, Bind<&UIMainWindow::OnGuideFinish>(this), on);
    events.SetSubscribed(UIEvent::RefreshDoubleAD, Bind<&UIMainWindow::OnRefreshDouble>(this), on);
    events.SetSubscribed(UIEvent::RefreshDayTaskCompleteCount,
                         Bind<&UIMainWindow::ShowDayTaskCompleteCount>(this), on);
    events.SetSubscribed(UIEvent::RefreshLimitGift, Bind<&UIMainWindow::OnRefreshLimitGift>(this), on);
    events.SetSubscribed(UIEvent::CoinNotEnoughEvent, Bind<&UIMainWindow::OnRefreshCoinNotEnough>(this), on);
    events.SetSubscribed(UIEvent::RefreshLimitGiftTime, Bind<&UIMainWindow::OnRefreshLimitGiftTime>(this),
                         on);
    events.SetSubscribed(UIEvent::FlyCoinAnimation, Bind<&UIMainWindow::OnPlayCoinEffectEvent>(this), on);
    events.SetSubscribed(UIEvent::FlyDiamondAnimation, Bind<&UIMainWindow::OnPlayDiamondEffectEvent>(this),
                         on);
    events.SetSubscribed(UIEvent::DoubleValidTime, Bind<&UIMainWindow::OnRefreshDoubleTime>(this), on);
    events.SetSubscribed(UIEvent::ResetGame, Bind<&UIMainWindow::OnResetGame>(this), on);
    events.SetSubscribed(UIEvent::RefreshArrows, Bind<&UIMainWindow::RoleUnlockOk>(this), on);
    events.SetSubscribed(UIEvent::UpdateEnergyTime, Bind<&UIMainWindow::OnUpdateEnergyTime>(this), on);
    events.SetSubscribed(UIEvent::UpdateThreeSpeedTime, Bind<&UIMainWindow::OnUpdateThreeSpeedTime>(this),
                         on);
    events.SetSubscribed(UIEvent::UpdateThreeValidTime, Bind<&UIMainWindow::OnUpdateThreeValidTime>(this),
                         on);
    events.SetSubscribed(UIEvent::GetEnergy_OK, Bind<&UIMainWindow::OnGetEnergyOk>(this), on);
}

void UIMainWindow::OnActivate() {
    GameEntry::Control().GetControl<MainUIClickControl>().Enter();
    Subscribe(true);
    // The callback captures this window, so the timer must not outlive it; the id is kept for
    // OnDeactivate to remove it.
    noticeTimerId = GameEntry::Timer().AddTimer(this, kNoticePeriodMs, 0, [this] { RefreshNoticeInfo(); });
}

void UIMainWindow::OnDeactivate() {
    GameEntry::Control().GetControl<MainUIClickControl>().Exit();
    Subscribe(false);
    // The id goes back to kNoTimer after removal, so a second deactivation, or one without a
    // timer, removes nothing.
    if (noticeTimerId != kNoTimer) {
        GameEntry::Timer().Remove(noticeTimerId);
        noticeTimerId = kNoTimer;
    }
}

// Events report only changes, so each display is drawn once here from the models' present state.
// The vehicle list is fetched anew at each opening, before the arrows are set from it.
void UIMainWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    RefreshCoin();
    RefreshDiamond();
    RefreshCoinProduceSpeed();
    RefreshRole();
    RefreshGrowLevel();
    RefreshRoleLevel();
    RefreshNoticeInfo();
    ShowPrestige();
    ShowSpinCount();
    OnRefreshDouble();
    ShowDayTaskCompleteCount();
    OnRefreshDoubleTime();
    // Both effect objects start hidden, whatever state an earlier showing left them in.
    Utility::HostkitAPI::SetActive(m_CoinFXObj, false);
    Utility::HostkitAPI::SetActive(m_CoinFXEObj, false);
    OnGuideFinish();
    OnRefreshLimitGift();
    RoleModel* roleModel = LookUpModel<RoleModel>();
    m_roleUnlockData = roleModel != nullptr ? roleModel->GetActiveRoles() : std::vector<RoleData*>{};
    // From the vehicle in use, so that opening the window never switches back to the first one.
    const GameModel* gameModel = LookUpModel<GameModel>();
    // With active ids 4, 7 and 9 and vehicle 7 in use, the index becomes 1. When no entry matches,
    // the index keeps its former value and ChangeArrow brings it into range.
    for (std::size_t i = 0; gameModel != nullptr && i < m_roleUnlockData.size(); ++i) {
        if (m_roleUnlockData[i] != nullptr && m_roleUnlockData[i]->Id() == gameModel->CurrentRoleId()) {
            m_currentSelectRoleIndex = static_cast<int>(i);
        }
    }
    // Sets the arrows for the index just found and, for an unlocked vehicle, makes it current and
    // fires RefreshRole.
    ChangeArrow(true);
    OnUpdateEnergyTime();
    OnUpdateThreeSpeedTime();
    OnUpdateThreeValidTime();
    if (bTheFirstTimeOpen) {
        // The flag is static, so it holds for later windows of this class too, not just for later
        // openings of this one.
        bTheFirstTimeOpen = false;
        PlayGreeting();
    }
}

// Lets every press and toggle report raise the CheckInsertAd event except those on the produce
// button, the one tapped over and over to earn. The match is by object name, so another object
// with the same name is exempt as well. A null object still raises the event.
void UIMainWindow::CheckInsertAd(host::GameObject* clicked) {
    if (clicked != nullptr && m_ProduceBtn != nullptr && clicked->Name() == m_ProduceBtn->Name()) {
        return;
    }
    GameEntry::Event().Fire(this, EventID::CheckInsertAd);
}

void UIMainWindow::OnClick(host::GameObject* clicked) {
    CheckInsertAd(clicked);
    // A button that was not bound is null too, so without this return a null click would match the
    // first such button below.
    if (clicked == nullptr) {
        return;
    }
    UIManager& ui = GameEntry::UI();
    if (clicked == m_StoreBtn) {
        OnClickStoreBtn();
    } else if (clicked == m_CoinBtn) {
        // A pooled argument comes back from Clear with the ADForDiamond section, so the section is
        // set before the window opens. The argument then belongs to the shop window, and nothing
        // here may touch it after the call.
        ShopShowParam* param = ShopShowParam::GetParam();
        param->type = EShopType::Resources;
        ui.OpenWindowOwning(UIInfo::UIShopWindow, param, nullptr);
    } else if (clicked == m_DiamondBtn) {
        ShopShowParam* param = ShopShowParam::GetParam();
        param->type = EShopType::Recharge;
        ui.OpenWindowOwning(UIInfo::UIShopWindow, param, nullptr);
        PlatformManager::GetInstance().SDKQuerySkuDetails();
    } else if (clicked == m_SetBtn) {
        ui.OpenWindow(UIInfo::UISetWindow);
    } else if (clicked == m_DayTaskBtn) {
        OnClickDayTaskBtn();
    } else if (clicked == m_EnergyBtn) {
        ui.OpenWindowOwning(UIInfo::UIEnergyWindow, EnergyShowParam::GetParam(EnergyType::Type_Energy),
                            nullptr);
    } else if (clicked == m_GiftBtn) {
        ui.OpenWindow(UIInfo::UIProfitWindow);
    } else if (clicked == m_VideoBtn) {
        OnClickStoreBtn();
    } else if (clicked == m_SpeedBtn) {
        ui.OpenWindowOwning(UIInfo::UIEnergyWindow, EnergyShowParam::GetParam(EnergyType::Type_ThreeSpeed),
                            nullptr);
    } else if (clicked == m_LeftBtn) {
        // The step may leave the range, for example from 0 to -1; ChangeArrow clamps it before the
        // index is used.
        --m_currentSelectRoleIndex;
        ChangeArrow(true);
    } else if (clicked == m_RightBtn) {
        ++m_currentSelectRoleIndex;
        ChangeArrow(true);
    } else if (clicked == m_RoleListBtn) {
        ui.OpenWindow(UIInfo::UIRoleListWindow);
    } else if (clicked == m_ZoomBtn) {
        ui.OpenWindow(UIInfo::UIZoomWindow);
    } else if (clicked == m_PrestigeBtn) {
        ui.OpenWindow(UIInfo::UIPrestigeWindow);
    } else if (clicked == m_N2OBtn) {
        ui.OpenWindow(UIInfo::UIDoubleWindow);
    } else if (clicked == m_EngineBtn) {
        OnClickEngineBtn();
    } else if (clicked == m_SpinBtn) {
        ui.OpenWindow(UIInfo::UISpinWindow);
    } else if (clicked == m_GrowLevelBtn) {
        // Opens nothing itself: the press goes out as an event, and the level shown changes when
        // RefreshRoleGrowLevel comes in.
        GameEntry::Event().Fire(this, UIEvent::ClickGrowButton);
    } else if (clicked == m_ProduceBtn) {
        OnClickProduceBtn();
    } else if (clicked == m_PartListBtn) {
        OnClickPartListBtn();
    } else if (clicked == m_SkillListBtn) {
        ui.OpenWindow(UIInfo::UIMainSkillListWindow);
    }
}

void UIMainWindow::OnClickPartListBtn() {
    GameModel* gameModel = LookUpModel<GameModel>();
    RoleData* role = gameModel != nullptr ? gameModel->CurrentRole() : nullptr;
    // Checked before an argument is taken from the pool, since no window would open to release it.
    // The test for an empty list also guards the front() call below.
    if (role == nullptr || role->SystemList().empty()) {
        return;
    }
    PartListParamData* param = PartListParamData::GetParam();
    param->Init(role->SystemList().front(), 0);
    GameEntry::UI().OpenWindowOwning(UIInfo::UIMainPartListWindow, param, nullptr);
}

void UIMainWindow::OnClickStoreBtn() {
    GameEntry::UI().OpenWindow(UIInfo::UIShopWindow);
    PlatformManager::GetInstance().SDKQuerySkuDetails();
}

void UIMainWindow::OnClickDayTaskBtn() {
    DayTaskModel* dayTaskModel = LookUpModel<DayTaskModel>();
    // With no reward to collect, or no model to ask, the count's parent object is hidden together
    // with the text. The task window opens in either case.
    if (dayTaskModel == nullptr || dayTaskModel->GetTaskCountCanReward() <= 0) {
        Utility::HostkitAPI::SetActive(
            m_DayTaskCountText != nullptr ? m_DayTaskCountText->GetGameObject().Parent() : nullptr, false);
    }
    GameEntry::UI().OpenWindow(UIInfo::UIDayTaskWindow);
}

void UIMainWindow::OnClickEngineBtn() {
    GuideModel* guideModel = LookUpModel<GuideModel>();
    // While the guide is running on this window, the button leads straight to the time travel
    // window; otherwise it opens the shop at its time travel section.
    if (guideModel != nullptr && guideModel->IsGuiding(kClassName)) {
        GameEntry::UI().OpenWindow(UIInfo::UITimeTravelWindow);
        return;
    }
    ShopShowParam* param = ShopShowParam::GetParam();
    param->type = EShopType::TimeTravel;
    GameEntry::UI().OpenWindowOwning(UIInfo::UIShopWindow, param, nullptr);
}

// The three plain tabs act only when switched on. Switching from main to car shows panel 1 on the
// car toggle's report, and the main toggle's off report changes no panel, because RefreshCarMenu
// hides the old one itself. The refit tab goes its own way, as it can be refused.
void UIMainWindow::OnSelect(host::GameObject* toggled, bool selected) {
    CheckInsertAd(toggled);
    if (toggled == nullptr) {
        return;
    }
    if (toggled == ObjectOf(m_MainToggle) || toggled == ObjectOf(m_CarToggle) ||
        toggled == ObjectOf(m_UpgradeToggle)) {
        if (selected) {
            RefreshCarMenu(toggled == ObjectOf(m_MainToggle) ? 0 : toggled == ObjectOf(m_CarToggle) ? 1 : 3);
        }
    } else if (toggled == ObjectOf(m_RefitToggle)) {
        OnRefitToggle(selected);
    }
}

// The one place that changes the visible panel. An index outside 0 to 3 changes nothing. Choosing
// the index already shown hides that panel and shows it again, so its ShowUI runs anew.
void UIMainWindow::RefreshCarMenu(int index) {
    if (index < 0 || index >= static_cast<int>(m_MainPartList.size())) {
        return;
    }
    m_LastIndex = index;
    if (m_LastPart != nullptr) {
        m_LastPart->HideUI();
    }
    // May be null when the panel could not be made; the old panel is hidden by then, so none is
    // visible, and m_LastIndex still names the chosen tab.
    m_LastPart = m_MainPartList[static_cast<std::size_t>(index)];
    if (m_LastPart != nullptr) {
        m_LastPart->ShowUI();
    }
}

// Refit opens only once the current vehicle is finished. A missing game model counts as not
// finished.
void UIMainWindow::OnRefitToggle(bool selected) {
    if (!selected) {
        return;
    }
    GameModel* gameModel = LookUpModel<GameModel>();
    if (gameModel != nullptr && gameModel->IsCurrentRoleFinish()) {
        RefreshCarMenu(2);
        return;
    }
    UIManagerExtend::Toast(kTextRefitLocked);
    // The refused tab never reached RefreshCarMenu, so m_LastIndex still names the panel on
    // screen. Refused from the car tab, it is 1, and the car toggle is switched back on.
    Utility::VexelAPI::SetToggle(m_SystemArray[static_cast<std::size_t>(m_LastIndex)], true);
}

// Returns to the main tab. The panel is set by a direct call as well, so it does not depend on the
// toggle reporting a change.
void UIMainWindow::RefreshSystemShow() {
    Utility::VexelAPI::SetToggle(m_MainToggle, true);
    RefreshCarMenu(0);
}

// Clamps the selected index, shows an arrow only where there is a vehicle on that side, and makes
// the selected vehicle current. With refresh false it leaves out the RefreshRole event, so the
// screen stays on its present tab.
void UIMainWindow::ChangeArrow(bool refresh) {
    Utility::HostkitAPI::SetActive(m_LeftBtn, true);
    Utility::HostkitAPI::SetActive(m_RightBtn, true);
    if (m_currentSelectRoleIndex <= 0) {
        m_currentSelectRoleIndex = 0;
        Utility::HostkitAPI::SetActive(m_LeftBtn, false);
    }
    // With three vehicles last is 2, so index 3 becomes 2 and the right arrow hides. With one
    // vehicle both arrows hide. With an empty list last is -1, the index is held at 0 and both
    // arrows hide; the return below then keeps the list from being read.
    const int last = static_cast<int>(m_roleUnlockData.size()) - 1;
    if (m_currentSelectRoleIndex >= last) {
        m_currentSelectRoleIndex = std::max(last, 0);
        Utility::HostkitAPI::SetActive(m_RightBtn, false);
    }
    if (m_roleUnlockData.empty()) {
        return;
    }
    RoleData* role = m_roleUnlockData[static_cast<std::size_t>(m_currentSelectRoleIndex)];
    // A locked entry keeps its place under the arrows but does not become the current vehicle, and
    // no event is fired for it.
    if (role == nullptr || role->LockType() != ELockType::UnLock) {
        return;
    }
    // The current role is set before the event goes out, because RefreshRole reads it back from
    // the game model.
    GameModel* gameModel = LookUpModel<GameModel>();
    if (gameModel != nullptr) {
        gameModel->RefreshCurrentRole(role);
    }
    if (refresh) {
        GameEntry::Event().Fire(this, UIEvent::RefreshRole);
    }
}

// Reloads the vehicle list after RefreshArrows and finds the vehicle in use again, since a new
// entry may have shifted its index. If vehicle 7 stood at index 1 and the list is now 4, 5, 7, the
// index becomes 2.
void UIMainWindow::RoleUnlockOk(ObjectRef, const GameEventArgs&) {
    RoleModel* roleModel = LookUpModel<RoleModel>();
    m_roleUnlockData = roleModel != nullptr ? roleModel->GetActiveRoles() : std::vector<RoleData*>{};
    GameModel* gameModel = LookUpModel<GameModel>();
    const std::int32_t current = gameModel != nullptr ? gameModel->CurrentRoleId() : 0;
    for (std::size_t i = 0; i < m_roleUnlockData.size(); ++i) {
        if (m_roleUnlockData[i] != nullptr && m_roleUnlockData[i]->Id() == current) {
            m_currentSelectRoleIndex = static_cast<int>(i);
            break;
        }
    }
    // False, because the arrows need resetting but the vehicle in use is meant to stay, and a
    // RefreshRole event would send the player back to the main tab.
    ChangeArrow(false);
}

void UIMainWindow::RefreshRole(ObjectRef, const GameEventArgs&) {
    RefreshRole();
}

void UIMainWindow::RefreshRole() {
    RefreshRoleLevel();
    RefreshGrowLevel();
    // Each role refresh, including the one an arrow press causes, therefore ends on the main tab.
    RefreshSystemShow();
    GameModel* gameModel = LookUpModel<GameModel>();
    RoleData* role = gameModel != nullptr ? gameModel->CurrentRole() : nullptr;
    // Without a current role the two name texts keep what they showed before.
    if (role != nullptr) {
        TextExtend::SetLanguage(m_CarNameText, role->GetRoleName());
        TextExtend::SetLanguage(m_CarName1Text, role->GetRoleName2());
    }
}

// A quality change redraws no text here; it only returns the screen to the main tab.
void UIMainWindow::RefreshRoleQualityLevel(ObjectRef, const GameEventArgs&) {
    RefreshSystemShow();
}

void UIMainWindow::RefreshSkillSystem(ObjectRef, const GameEventArgs&) {
    RefreshCarMenu(3);
}

// Resets each panel's position, hidden ones included, and leaves the selected tab and vehicle as
// they are.
void UIMainWindow::OnResetGame(ObjectRef, const GameEventArgs&) {
    for (UIMainPartBase* panel : m_MainPartList) {
        if (panel != nullptr) {
            panel->ResetPosition();
        }
    }
}

} // namespace brumbix
