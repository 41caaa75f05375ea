/*
 * Raises a skill's level on an upgrade request, either as a plain grant or paid in coins level by
 * level. The request names the skill, the number of levels and a cost that only selects between
 * the two ways. A skill already full is refused before either way is tried.
 */
#include "game/flow/control/skill/SkillAttrControl.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/skill/SkillModel.h"

#include <cstdint>

namespace brumbix {

void SkillAttrControl::OnEnter() {
    GameEntry::Event().Subscribe(EventID::UpgradeSkill,
                                 EventHandler::Of<&SkillAttrControl::OnSkillUpgradeMessage>(this));
}

void SkillAttrControl::OnExit() {
    GameEntry::Event().Unsubscribe(EventID::UpgradeSkill,
                                   EventHandler::Of<&SkillAttrControl::OnSkillUpgradeMessage>(this));
}

void SkillAttrControl::OnSkillUpgradeMessage(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int, float>(EventID::UpgradeSkill, e);
    if (data == nullptr) {
        return;
    }
    SkillModel* skills = LookUpModel<SkillModel>();
    SkillData* skill = skills != nullptr ? skills->Get(data->DataT) : nullptr;
    if (skill == nullptr) {
        GameEntry::Logger().Error("技能Id:{0} 无效", data->DataT);
        return;
    }
    EventManager& events = GameEntry::Event();
    // A level bought twice in one frame: the second request finds the skill full or the coins spent.
    if (skill->IsFullLevel()) {
        events.Fire(this, UIEvent::LogicError, LogicError::SkillFullLevel);
        return;
    }
    // DataM only picks the path and is not the amount charged: at zero or less, all DataK levels
    // are added in one step without touching the account.
    if (!(data->DataM > 0.0f)) {
        skill->AddLevel(data->DataK);
        return;
    }
    // Paid in coins: each level at its price now, which a request made a frame ago may not know.
    AccountModel* account = LookUpModel<AccountModel>();
    std::int32_t bought = 0;
    // Stops at the requested count, at the full level or at the first price the coins cannot
    // cover. With 35 coins, three levels asked and prices of 10, 20 and 30, it buys two and leaves
    // 5 coins.
    while (account != nullptr && bought < data->DataK && !skill->IsFullLevel()) {
        // Read before AddLevel, because afterwards the cost would be that of the following level.
        const double price = static_cast<double>(skill->GetUpgradeCost());
        if (price > account->GetCurrentCoin()) {
            break;
        }
        skill->AddLevel(1);
        if (price > 0.0) {
            account->AddCoinCost(price);
        }
        ++bought;
    }
    // Reported only when not a single level was bought; a request filled in part ends without an
    // error.
    if (bought == 0) {
        events.Fire(this, UIEvent::CoinNotEnoughEvent);
        events.Fire(this, UIEvent::LogicError, LogicError::CoinNotEnough);
    }
}

} // namespace brumbix
