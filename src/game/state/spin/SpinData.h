#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"

#include <cstdint>

namespace brumbix {

// The spin wheel's one saved record (id 0): the free spins of the day, the extra spins granted by items,
// the prize drawn and not yet paid, the spins made, and the midnight of the next refill. A new record
// holds zeros and the zero date, so the load that makes it refills it at once. Each change of a count
// queues RefreshSpinCount with the record as sender; the model saves.
class SpinData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void ClearData() override;

    std::int32_t CountRefreshEveryDay() const { return m_CountRefreshEveryDay; }
    const DateTime& RefreshTime() const { return m_RefreshTime; }
    std::int32_t CountAdd() const { return m_CountAdd; }
    std::int32_t RewardId() const { return m_RewardId; }
    std::int32_t SpinCount() const { return m_SpinCount; }

    // The day's free spins (Define 12) until the coming local midnight.
    void ReSet();
    void ModifyCountAdd(std::int64_t count);
    // One spin, from the free spins while any are left, else from the extra spins; nothing without one.
    void SpendCount();
    // No event.
    void SetRewardId(std::int32_t rewardId) { m_RewardId = rewardId; }

private:
    void Announce();

    std::int32_t m_CountRefreshEveryDay = 0;
    DateTime m_RefreshTime;
    std::int32_t m_CountAdd = 0;
    std::int32_t m_RewardId = 0;
    std::int32_t m_SpinCount = 0;
};

} // namespace brumbix
