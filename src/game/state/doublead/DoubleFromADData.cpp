/*
 * Counts down a daily allowance and refills it on a later day; the size of the allowance is passed
 * in on each refill and is not stored.
 */
#include "game/state/doublead/DoubleFromADData.h"

#include "framework/core/json/ExtendJsonData.h"

namespace brumbix {

void DoubleFromADData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_LastResetTime = ExtendJsonData::GetDateTime(jsonData, "lastResetTime");
    m_CountRemain = ExtendJsonData::GetInt(jsonData, "countRemain");
}

void DoubleFromADData::WriteData(JsonData& jsonData) const {
    jsonData["lastResetTime"] = m_LastResetTime;
    jsonData["countRemain"] = m_CountRemain;
}

void DoubleFromADData::ClearData() {
    SetId(0);
    m_CountRemain = 0;
    m_LastResetTime = DateTime::Now();
}

void DoubleFromADData::Init(std::int32_t count) {
    m_CountRemain = count;
    m_LastResetTime = DateTime::Now();
}

void DoubleFromADData::ResetOnZero(std::int32_t count) {
    const DateTime now = DateTime::Now();
    if (now >= m_LastResetTime.Date().AddDays(1)) {
        // Unused payouts are not carried over: 1 left with an allowance of 3 becomes 3, not 4.
        m_CountRemain = count;
        m_LastResetTime = now;
    }
}

void DoubleFromADData::CostCount() {
    // Spending at 0 changes nothing, so the count cannot go negative here.
    if (m_CountRemain > 0) {
        --m_CountRemain;
    }
}

} // namespace brumbix
