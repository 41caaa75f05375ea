/*
 * Holds how far one task has come and judges it against its table row. The row is not written with
 * the record but found again by id in InitTableData, so the id has to be set before that call.
 * Without a row the target is 0 and a reset changes nothing.
 */
#include "game/state/daytask/DayTaskData.h"

#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/table/TaskTable.h"

#include <algorithm>

namespace brumbix {

namespace {

constexpr std::int32_t kCarProgressType = 11;

} // namespace

void DayTaskData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_Progress = ExtendJsonData::GetInt(jsonData, "progress");
    m_LastResetTime = ExtendJsonData::GetDateTime(jsonData, "lastResetTime");
    m_Status = ExtendJsonData::GetEnum<Status>(jsonData, "status");
}

void DayTaskData::WriteData(JsonData& jsonData) const {
    jsonData["progress"] = m_Progress;
    jsonData["lastResetTime"] = m_LastResetTime;
    jsonData["status"] = static_cast<int>(m_Status);
}

void DayTaskData::InitTableData() {
    m_Row = GameEntry::Table().Task().Item(Id());
}

void DayTaskData::ClearData() {
    SetId(0);
    m_Progress = 0;
    m_LastResetTime = DateTime::Now();
    m_Status = Status::UnComplete;
    m_Row = nullptr;
}

bool DayTaskData::IsDailyTask() const {
    return m_Row != nullptr && m_Row->Sort() == static_cast<int>(TaskType::Daily);
}

void DayTaskData::OnProgress(std::int32_t n) {
    m_Progress = Saturate::AddInt32(m_Progress, std::max(n, 1));
}

std::int32_t DayTaskData::GetRealProgress(std::int32_t& r_max) const {
    r_max = m_Row != nullptr ? m_Row->Count() : 0;
    std::int32_t progress = std::min(m_Progress, r_max);
    // The cap comes before the remainder: progress 4020 against target 3100 is first cut to 3100
    // and shows 100 of 100, where the remainder alone would show 20.
    if (IsCarProgress()) {
        r_max %= 1000;
        progress %= 1000;
    }
    return progress;
}

bool DayTaskData::IsCarProgress() const {
    return m_Row != nullptr && m_Row->Type() == kCarProgressType;
}

void DayTaskData::ResetOnZero() {
    if (m_Row == nullptr) {
        return;
    }
    if (m_Row->Sort() == static_cast<int>(TaskType::Achieve)) {
        // A rewarded achievement keeps its status, so it cannot be claimed again; the others are
        // judged anew, so progress 5 drops back to UnComplete if the row now asks for 8.
        if (m_Status != Status::Rewarded) {
            m_Status = m_Progress >= m_Row->Count() ? Status::Complete : Status::UnComplete;
        }
        return;
    }
    const DateTime now = DateTime::Now();
    // A last reset on Monday at 23:50 lets a pass on Tuesday at 00:10 through; storing that time
    // then holds off further passes until Wednesday.
    if (now >= m_LastResetTime.Date().AddDays(1)) {
        m_Progress = 0;
        m_LastResetTime = now;
        m_Status = Status::UnComplete;
    }
}

} // namespace brumbix
