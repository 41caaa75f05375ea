#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/spin/SpinData.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

// The spin wheel (module Spin): its one record, made when none is stored and refilled by the first load
// at or after its refresh midnight. Every change saves the record. The spin control draws and pays the
// prizes and runs the game's midnight clock from GetRefreshDelay.
class SpinModel final : public ModelBaseInt<SpinData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Spin; }

    void OnInitData(std::string_view jsonStr) override;
    void OnDeInit() override;

    SpinData* GetSpinData() const { return m_SpinData; }

    // Refills the free spins and moves the refresh to the coming midnight.
    void RefreshCount();
    // Free and extra spins together; 0 without a record.
    std::int32_t GetSpinCount() const;
    void SpendCount();
    // Milliseconds until the refresh midnight; 0 once it has passed or without a record.
    std::uint32_t GetRefreshDelay() const;
    void SetReward(std::int32_t rewardId);
    std::int32_t GetRewardId() const { return m_SpinData != nullptr ? m_SpinData->RewardId() : 0; }
    void ModifyAddCount(std::int64_t count);
    std::int32_t GetTotalSpinCount() const { return m_SpinData != nullptr ? m_SpinData->SpinCount() : 0; }

private:
    SpinData* FirstRecord() const;
    void Save() { SaveData(m_SpinData); }

    SpinData* m_SpinData = nullptr;
};

} // namespace brumbix
