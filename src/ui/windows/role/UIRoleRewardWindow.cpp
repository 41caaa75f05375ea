/*
 * Presents a finished role's reward, takes the claim, and hands over to the main window. OnOpen
 * caches the current role, shows the amount and locks the button for a moment. A press records how
 * many coins will fly and from where, then fires the claim event; the window doesn't pay by
 * itself. The answering RoleAdvancedFinsih event opens the main window, whose callback starts the
 * coin flight and a delayed switch of tabs. m_ExecuteLogic lets one press through until the window
 * is deactivated.
 */
#include "ui/windows/role/UIRoleRewardWindow.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/Saturate.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/role/RoleAttrControl.h"
#include "game/flow/control/role/RoleFinishRewardControl.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/flow/sound/TableSound.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/main/window/UIInfo.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIRoleRewardWindow);

const WidgetTable<UIRoleRewardWindow>& UIRoleRewardWindow::Widgets() {
    using W = WidgetTable<UIRoleRewardWindow>;
    // Positions in the bridge's lists, counted separately for texts, images and buttons; they must
    // match the layout's order.
    static const W table{
        W::Bind<BridgeList::Texts, &UIRoleRewardWindow::m_TitleText>(0),
        W::Bind<BridgeList::Texts, &UIRoleRewardWindow::m_DescText>(1),
        W::Bind<BridgeList::Texts, &UIRoleRewardWindow::m_NameText>(2),
        W::Bind<BridgeList::Texts, &UIRoleRewardWindow::m_NameSText>(3),
        W::Bind<BridgeList::Texts, &UIRoleRewardWindow::m_MoneyText>(4),
        W::Bind<BridgeList::Texts, &UIRoleRewardWindow::m_FreeText>(5),
        W::Bind<BridgeList::Texts, &UIRoleRewardWindow::m_ContinueText>(6),
        W::Bind<BridgeList::Images, &UIRoleRewardWindow::m_MoneyImage>(0),
        W::Bind<BridgeList::Buttons, &UIRoleRewardWindow::m_RewardBtn>(0),
    };
    return table;
}

void UIRoleRewardWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIRoleRewardWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIRoleRewardWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    const GameModel* game = GameEntry::Model().GetModel<GameModel>();
    m_RoleData = game != nullptr ? game->CurrentRole() : nullptr;
    // Stops before the texts, the show event and the button lock. The null role stays in the
    // member, and OnClickRewardBtn then ignores presses. Past this check game is known to be
    // non-null as well, because the role came from it.
    if (m_RoleData == nullptr) {
        GameEntry::Logger().Error("当前角色信息为空");
        return;
    }
    // Seconds from the define table times the current production speed: 600 s at 50 gives 30,000.
    // This is the amount displayed; a press works out its own.
    m_Reward =
        Saturate::Mul(GameEntry::Table().Define().GetUInt64(RoleFinishRewardControl::kDefineRewardSeconds),
                      game->CoinProduceSpeed());
    TextExtend::SetRichLanguage(m_DescText.Get(), kTextDesc, m_RoleData->GetRoleName());
    Utility::VexelAPI::SetText(m_MoneyText.Get(),
                               GameEntry::Table().Language().GetString(
                                   kTextMoney, Utility::Common::FormatNumber(static_cast<double>(m_Reward))));
    TextExtend::SetLanguage(m_NameText.Get(), m_RoleData->GetRoleName());
    TextExtend::SetLanguage(m_NameSText.Get(), m_RoleData->GetRoleName2());
    GameEntry::Event().FireNow(this, EventID::RoleAdvancedShow);
    PlayTableSound(kSoundCompose);
    // Disabled until the timer below fires, so a tap meant for the previous screen can't claim at
    // once.
    Utility::VexelAPI::SetButtonEnabled(m_RewardBtn.Get(), false);
    // Replaces a lock still running from an earlier opening, which would otherwise enable the
    // button too early.
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
    }
    m_TimerId = GameEntry::Timer().AddTimer(this, kLockMs, [this] {
        // The timer has done its work once this runs, so its id is forgotten first; OnDeactivate
        // then has nothing to remove.
        m_TimerId = kNoTimer;
        Utility::VexelAPI::SetButtonEnabled(m_RewardBtn.Get(), true);
    });
    PlatformManager::GetInstance().LogEventFinishCar(m_RoleData->Id());
}

void UIRoleRewardWindow::OnClose() {
    UIWindow::OnClose();
    // Sent on each close, including one after OnOpen stopped early for want of a role.
    GameEntry::Event().Fire(this, EventID::RoleAdvancedShowFinish);
}

void UIRoleRewardWindow::OnActivate() {
    // Entered here and left in OnDeactivate, so the control's active time follows the window's.
    GameEntry::Control().GetControl<RoleFinishRewardControl>().Enter();
    GameEntry::Event().Subscribe(EventID::RoleAdvancedFinsih,
                                 EventHandler::Of<&UIRoleRewardWindow::OnRoleAdvancedFinish>(this));
}

void UIRoleRewardWindow::OnDeactivate() {
    // Allows a press again the next time the window is used.
    m_ExecuteLogic = false;
    GameEntry::Control().GetControl<RoleFinishRewardControl>().Exit();
    GameEntry::Event().Unsubscribe(EventID::RoleAdvancedFinsih,
                                   EventHandler::Of<&UIRoleRewardWindow::OnRoleAdvancedFinish>(this));
    // The pending callback points to this window and its button, so it must not outlive the active
    // time.
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = kNoTimer;
    }
}

void UIRoleRewardWindow::OnClick(host::GameObject* clicked) {
    if (m_RewardBtn && &m_RewardBtn->GetGameObject() == clicked) {
        OnClickRewardBtn();
    }
}

void UIRoleRewardWindow::OnClickRewardBtn() {
    // Several presses may arrive before the answering event; only the first one fires a claim.
    if (m_ExecuteLogic || m_RoleData == nullptr) {
        return;
    }
    m_ExecuteLogic = true;
    // What the control pays for this press: nothing when the completion was paid already.
    const GameModel* game = GameEntry::Model().GetModel<GameModel>();
    // Worked out anew because the speed may have changed since OnOpen. It must be read before the
    // claim is fired below, while the completion still counts as owed. A result of 0 means no
    // coins fly.
    m_Flying =
        game != nullptr && GameEntry::Control().GetControl<RoleAttrControl>().IsRewardOwed(m_RoleData->Id())
            ? Saturate::Mul(
                  GameEntry::Table().Define().GetUInt64(RoleFinishRewardControl::kDefineRewardSeconds),
                  game->CoinProduceSpeed())
            : 0;
    // Saved now because the coins leave only after the main window has opened, when this one is
    // being closed.
    m_FlyFrom = m_RewardBtn ? m_RewardBtn->GetGameObject().GetTransform().Position() : host::Vector3{};
    GameEntry::Event().Fire(this, UIEvent::ClickRoleRewardBtn, m_RoleData->Id());
}

void UIRoleRewardWindow::OnRoleAdvancedFinish(ObjectRef, const GameEventArgs&) {
    // The main window takes the VIEW layer back, which closes this one. Opening, it queues its own
    // redraw, which shows the parts tab; a finished vehicle goes on to its refits just after.
    const int flying = static_cast<int>(std::min<std::uint64_t>(m_Flying, INT_MAX));
    // Taken as local copies for the callback, together with the amount above, which is capped to
    // an int: 3,000,000,000 becomes 2,147,483,647.
    const host::Vector3 from = m_FlyFrom;
    // Cleared once taken, so a second finish event without a new press flies nothing.
    m_Flying = 0;
    GameEntry::UI().OpenWindow(UIInfo::UIMainWindow, nullptr, [this, flying, from] {
        if (flying > 0) {
            WindowSeams::Get().FlyReward(1, flying, from);
        }
        // Started from the opening callback, so the delay counts from the main window's opening
        // and the tab switch can follow its redraw.
        GameEntry::Timer().AddTimer(this, kRefitTabDelayMs, [] {
            // Looked up when the timer fires and not earlier, since the tab belongs to the window
            // that has just opened. If the tab or its toggle isn't found, the current tab stays.
            host::GameObject* tab = host::FindInWorld(GameEntry::Host().SceneWorld(), kRefitTab);
            if (host::Toggle* toggle = tab != nullptr ? tab->GetComponent<host::Toggle>() : nullptr) {
                toggle->SetIsOn(true);
            }
        });
    });
}

} // namespace brumbix
