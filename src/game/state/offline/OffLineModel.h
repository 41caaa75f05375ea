#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/RecordModel.h"
#include "game/state/offline/OffLineData.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace brumbix {

// The offline clock (module OffLine): how long the player was away, on the host's wall clock, and what
// that time earns. The offline control drives it; the start-up object saves it on pause and quit.
class OffLineModel final : public ModelBaseInt<OffLineData> {
public:
    enum class RewardType : int {
        Default = 0,
        Video = 1,
        Diamond = 2,
    };

    EModuleType ModuleType() const override { return EModuleType::OffLine; }

    // Every load starts a new return: the span's reference time is taken again at the next call.
    void OnInitData(std::string_view jsonStr) override;
    void OnUpdateData(std::string_view jsonStr) override;
    void OnDeInit() override;

    OffLineData* GetOffLineData() const { return m_OffLineData; }

    // Makes the record (already rewarded) when there is none and recomputes the stored limits from the
    // offline skills; nothing is saved here.
    void RefreshOffLineData(std::uint32_t rateAdd, std::uint32_t timeAdd);
    // The time away in 100-ns ticks: from LastOffLineTime to the first call after the last load, the same
    // for every call until the next load. Never negative: a clock set back gives 0, as does no record.
    std::int64_t GetOffLineSpan();
    // The most offline seconds paid (Define 37); 0 without a record.
    std::uint32_t GetMax_OffLineTime() const;
    // The offline rate (Define 36); 0 without a record.
    float GetMax_OffLineRate() const;
    // The coins of the reward: the time away, at most the maximum, at the rate and the type's percent.
    std::uint64_t GetRewardNum(std::uint64_t coinsPerSecond, RewardType type);
    // Whether the start-up object may save and reload the clock on pause: an account exists, no advert
    // is on screen, the tutorial is finished and no forced step is showing.
    bool CanAppPauseSaveOfflineInfo() const;

    using ModelBaseInt<OffLineData>::SaveData;
    // With refreshTime, a period whose reward was taken restarts from now (an unclaimed one keeps its
    // start); then the record is saved and logged.
    void SaveData(bool refreshTime);

    // An advert is on screen (set by the advert control, cleared by the offline control).
    bool isAdvert = false;

private:
    void TakeFirstRecord();

    OffLineData* m_OffLineData = nullptr;
    std::optional<DateTime> m_SpanNow;
};

} // namespace brumbix
