#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"

#include <cstdint>

namespace brumbix {

// The offline clock's one record (id 0): when the current offline period started, the stored limits,
// and whether the reward of the period that ended at LastOffLineTime has been taken.
class OffLineData final : public DataBase<std::int32_t> {
public:
    OffLineData() { ClearData(); }

    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void ClearData() override;

    const DateTime& LastOffLineTime() const { return m_LastOffLineTime; }
    std::uint32_t Max_OffLineTime() const { return m_Max_OffLineTime; }
    std::uint32_t Max_OffLineRate() const { return m_Max_OffLineRate; }
    bool Rewarded() const { return m_Rewarded; }

    void SetLastOffLineTime(const DateTime& time) { m_LastOffLineTime = time; }
    void SetLimits(std::uint32_t maxTime, std::uint32_t maxRate) {
        m_Max_OffLineTime = maxTime;
        m_Max_OffLineRate = maxRate;
    }
    // Starts the next offline period from now, without saving.
    void Restart();
    // The period's reward is paid: a new period starts now, and the record is saved.
    void SetRewarded();

private:
    DateTime m_LastOffLineTime;
    std::uint32_t m_Max_OffLineTime = 0;
    std::uint32_t m_Max_OffLineRate = 0;
    bool m_Rewarded = false;
};

} // namespace brumbix
