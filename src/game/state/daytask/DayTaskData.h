#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"

#include <cstdint>

namespace brumbix {

class Tab_Task;

// The record of one row of the task table: a daily task, which starts again every day, or one link of
// an achievement chain. Progress counts the player's actions; for a build-progress task it holds role id
// x 1000 + percent.
class DayTaskData final : public DataBase<std::int32_t> {
public:
    enum class TaskType : int { Daily = 1, Achieve = 2 };
    enum class Status : int { Complete = 0, UnComplete = 1, Rewarded = 2 };

    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void InitTableData() override;
    void ClearData() override;

    std::int32_t Progress() const { return m_Progress; }
    const DateTime& LastResetTime() const { return m_LastResetTime; }
    Status GetStatus() const { return m_Status; }
    const Tab_Task* TableData() const { return m_Row; }

    bool IsDailyTask() const;
    bool CanReward() const { return m_Status == Status::Complete; }
    // Counts max(n, 1).
    void OnProgress(std::int32_t n);
    // The progress shown: at most the target; both as percents for a build-progress task.
    std::int32_t GetRealProgress(std::int32_t& r_max) const;
    bool IsCarProgress() const;
    // The daily reset, nothing saved: an achievement only takes the status its progress earns; a daily
    // task starts again once the local midnight after its last reset has passed.
    void ResetOnZero();

    void SetProgress(std::int32_t progress) { m_Progress = progress; }
    void SetStatus(Status status) { m_Status = status; }
    void SetLastResetTime(const DateTime& time) { m_LastResetTime = time; }

private:
    std::int32_t m_Progress = 0;
    DateTime m_LastResetTime;
    Status m_Status = Status::UnComplete;
    const Tab_Task* m_Row = nullptr;
};

} // namespace brumbix
