/*
 * Answers the reward button by paying what is owed for a full role and then firing its advance.
 * The debt is kept by RoleAttrControl, which records it when the role fills up, so taking it there
 * is what limits the payment. The amount is a number of seconds from the Define table times the
 * present coin production speed.
 */
#include "game/flow/control/role/RoleFinishRewardControl.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/flow/control/role/RoleAttrControl.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/table/DefineTable.h"

namespace brumbix {

void RoleFinishRewardControl::OnEnter() {
    GameEntry::Event().Subscribe(UIEvent::ClickRoleRewardBtn,
                                 EventHandler::Of<&RoleFinishRewardControl::OnClickRoleFinishReward>(this));
}

// Must name the same event, method and object as OnEnter, or the button would still reach this
// control after its exit.
void RoleFinishRewardControl::OnExit() {
    GameEntry::Event().Unsubscribe(UIEvent::ClickRoleRewardBtn,
                                   EventHandler::Of<&RoleFinishRewardControl::OnClickRoleFinishReward>(this));
}

void RoleFinishRewardControl::OnClickRoleFinishReward(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int>(UIEvent::ClickRoleRewardBtn, e);
    if (data == nullptr) {
        return;
    }
    ModelManager& models = GameEntry::Model();
    RoleModel* roles = models.GetModel<RoleModel>();
    const RoleData* role = roles != nullptr ? roles->Get(data->Data) : nullptr;
    if (role == nullptr) {
        GameEntry::Logger().Error("{0} 角色数据为空", data->Data);
        return;
    }
    // The record's level decides, not the fact that the button was shown. A press for a role that
    // is not full returns before TakeReward, so a reward still owed stays owed.
    if (!role->IsFullLevel()) {
        WindowSeams::Get().OpenWindow("UIMainWindow", nullptr);
        GameEntry::Event().Fire(this, UIEvent::LogicError, LogicError::RoleNotFullLevel);
        return;
    }
    // Paid once per completion: a window opened again, or a second press, advances without paying.
    if (GameEntry::Control().GetControl<RoleAttrControl>().TakeReward(role->Id())) {
        const GameModel* game = models.GetModel<GameModel>();
        // The saturating product stops at the limit of the type, where a plain one would wrap
        // round to a small reward. As an example, 60 seconds at a speed of 250 pay 15000 coins;
        // without a game model the speed counts as 0.
        const std::uint64_t reward =
            Saturate::Mul(GameEntry::Table().Define().GetUInt64(kDefineRewardSeconds),
                          game != nullptr ? game->CoinProduceSpeed() : 0);
        if (AccountModel* account = models.GetModel<AccountModel>()) {
            account->AddCoinProduce(static_cast<double>(reward));
        }
    }
    // Comes after the payment, so the reward is worked out from the production speed as it stood
    // before the advance.
    GameEntry::Event().FireNow(this, EventID::RoleAdvanced, role->Id());
}

} // namespace brumbix
