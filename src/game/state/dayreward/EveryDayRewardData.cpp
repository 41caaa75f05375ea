/*
 * Holds one login-reward record and moves it to and from JSON; the key names in UpdateData and
 * WriteData must stay the same, or stored values would not be found again.
 */
#include "game/state/dayreward/EveryDayRewardData.h"

#include "framework/core/json/ExtendJsonData.h"

namespace brumbix {

void EveryDayRewardData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_LoginTime = ExtendJsonData::GetDateTime(jsonData, "LoginTime");
    m_LoginEndTime = ExtendJsonData::GetDateTime(jsonData, "LoginEndTime");
    m_Rewarded = ExtendJsonData::GetBoolean(jsonData, "Rewarded");
    m_Days = ExtendJsonData::GetInt(jsonData, "Days");
}

void EveryDayRewardData::WriteData(JsonData& jsonData) const {
    jsonData["LoginTime"] = m_LoginTime;
    jsonData["LoginEndTime"] = m_LoginEndTime;
    jsonData["Rewarded"] = m_Rewarded;
    jsonData["Days"] = m_Days;
}

void EveryDayRewardData::ClearData() {
    SetId(0);
    m_LoginTime = DateTime();
    m_LoginEndTime = DateTime();
    m_Rewarded = false;
    m_Days = 0;
}

void EveryDayRewardData::Init(const DateTime& time, std::int32_t days) {
    m_LoginTime = time;
    // Date() drops the time of day before the day is added, so a login at 18:30 ends at 00:00 of
    // the following day.
    m_LoginEndTime = time.Date().AddDays(1);
    m_Rewarded = false;
    m_Days = days;
}

} // namespace brumbix
