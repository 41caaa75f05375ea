/*
 * Chooses one window to open on entry and then waits for the claim event. A claim pays today's
 * item from the reward table and then marks the day in the model, whose record guards against
 * paying twice.
 */
#include "game/flow/control/daylogin/EveryDayRewardControl.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/flow/seam/FlowGame.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/dayreward/EveryDayRewardModel.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/item/EItemSource.h"

namespace brumbix {

namespace {

EveryDayRewardModel* Days() {
    return GameEntry::Model().GetModel<EveryDayRewardModel>();
}

} // namespace

void EveryDayRewardControl::OnInit() {
    m_GetReward = false;
}

void EveryDayRewardControl::OnEnter() {
    EveryDayRewardModel* days = Days();
    if (days != nullptr && !days->Login()) {
        // Set before the window opens, so code run by the opening already sees the claim as
        // pending.
        m_GetReward = true;
        WindowSeams::Get().OpenWindow("UIEveryDayWindow", nullptr);
    } else if (FlowGame::Get().HasLimitTimeGift()) {
        WindowSeams::Get().OpenWindow("UIProfitWindow", nullptr);
    }
    GameEntry::Event().Subscribe(UIEvent::ClickRewardEveryDayReward,
                                 EventHandler::Of<&EveryDayRewardControl::RewardHandler>(this));
}

void EveryDayRewardControl::OnExit() {
    GameEntry::Event().Unsubscribe(UIEvent::ClickRewardEveryDayReward,
                                   EventHandler::Of<&EveryDayRewardControl::RewardHandler>(this));
}

void EveryDayRewardControl::RewardHandler(ObjectRef, const GameEventArgs&) {
    // Cleared ahead of every check: a click ends the waiting even when there is nothing left to
    // pay.
    m_GetReward = false;
    EveryDayRewardModel* days = Days();
    const EveryDayRewardData* today = days != nullptr ? days->GetCurrentData() : nullptr;
    // A second claim on the same day stops here, before any item is added.
    if (today == nullptr || today->Rewarded()) {
        return;
    }
    const std::map<std::int32_t, ItemInfo> rewards = days->GetAllRewardItems();
    const auto it = rewards.find(days->GetToday());
    // A day without an entry in the reward table adds no item but is still marked by the call
    // below.
    if (it != rewards.end()) {
        // Paid and saved first: the day is marked taken only once the reward is in.
        GameEntry::Event().FireNow(this, EventID::AddItem, it->second, EItemSource::EveryDayReward);
    }
    days->GetTodayReward();
}

} // namespace brumbix
