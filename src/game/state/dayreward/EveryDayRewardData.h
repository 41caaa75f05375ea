#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"

#include <cstdint>

namespace brumbix {

// One day on which the game was started: when, the midnight that ends that day, whether its reward was
// taken, and its running number among the login days (1 for the first). The id is the number of records
// held when it was made.
class EveryDayRewardData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void ClearData() override;

    const DateTime& LoginTime() const { return m_LoginTime; }
    const DateTime& LoginEndTime() const { return m_LoginEndTime; }
    bool Rewarded() const { return m_Rewarded; }
    std::int32_t Days() const { return m_Days; }

    void Init(const DateTime& time, std::int32_t days);
    void SetRewarded() { m_Rewarded = true; }

private:
    DateTime m_LoginTime;
    DateTime m_LoginEndTime;
    bool m_Rewarded = false;
    std::int32_t m_Days = 0;
};

} // namespace brumbix
