#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"

#include <cstdint>

namespace brumbix {

// The doubled payouts left today for one shop row (record id = the row id), refilled by the first reset
// pass at or after the midnight that follows the last refill. A cleared record holds 0 and the time of
// clearing.
class DoubleFromADData final : public DataBase<std::int32_t> {
public:
    DoubleFromADData() { ClearData(); }

    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void ClearData() override;

    const DateTime& LastResetTime() const { return m_LastResetTime; }
    std::int32_t CountRemain() const { return m_CountRemain; }

    void Init(std::int32_t count);
    void ResetOnZero(std::int32_t count);
    // One doubled payout spent; the caller saves.
    void CostCount();

private:
    DateTime m_LastResetTime;
    std::int32_t m_CountRemain = 0;
};

} // namespace brumbix
