#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/RecordModel.h"
#include "game/state/dayreward/EveryDayRewardData.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace brumbix {

// The login days (module EveryDayReward): one record per day on which the game was started, and which
// reward of the Reward table's cycle is today's. Days are counted only when Login runs (at start-up and
// after a prestige or a reset), however many days lie between two starts.
class EveryDayRewardModel final : public ModelBaseInt<EveryDayRewardData> {
public:
    EModuleType ModuleType() const override { return EModuleType::EveryDayReward; }

    void OnInitData(std::string_view jsonStr) override;
    // The current day goes with the records: after a prestige or a reset the next Login counts day 1.
    void OnDeInit() override;

    // False when a new login day has just been recorded; true while the current day still covers now.
    bool Login();
    // Today's place in the reward cycle, 1 to the number of rewards.
    std::int32_t GetToday() const;
    // Today's reward once (the day is marked and saved); null when there is no current day, it was taken
    // already or the cycle has no reward for it. The pair belongs to the model.
    const ItemInfo* GetTodayReward();
    // A copy of the reward of every day of the cycle, for the window.
    std::map<std::int32_t, ItemInfo> GetAllRewardItems() const;

    const EveryDayRewardData* GetCurrentData() const { return m_CurrentData; }

private:
    std::map<std::int32_t, Pooled<ItemInfo>> m_RewardMap;
    EveryDayRewardData* m_CurrentData = nullptr;
};

} // namespace brumbix
