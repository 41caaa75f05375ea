#pragma once

#include "game/state/task/TaskLogicData.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace brumbix {

// A tracker made of child trackers, one per need pair: an id of 1 to 11 is a condition type, an id above
// 100 a part (a part-level condition). It keeps its own copies of the pairs and of the ids already met,
// and releases the children still counting when it goes.
class TaskLogic_CompositeBase : public TaskLogicData {
public:
    void Init(std::int32_t taskId, const ItemList& needList, const std::vector<std::int32_t>* finishList,
              Callback progress, Callback callback) override;
    void ClearData() override;

    std::int32_t TaskId() const { return m_TaskId; }
    const std::vector<std::int32_t>& FinishList() const { return m_FinishList; }
    std::size_t ChildCount() const { return m_Children.size(); }

protected:
    virtual bool IsSatisfied() const = 0;
    virtual void OnChildFinish(std::int32_t value) = 0;
    bool HasFinished(std::int32_t id) const;
    // Tells the owner a condition was met; false when the owner released the tracker meanwhile.
    bool ReportProgress(std::int32_t value);
    void Complete();

    std::int32_t m_TaskId = 0;
    std::vector<std::pair<std::int32_t, std::uint64_t>> m_NeedList;
    std::vector<std::int32_t> m_FinishList;
    Callback m_UpdateProgress;
    Callback m_Callback;
    bool m_Finished = false;

private:
    void Start();

    std::vector<TaskHandle> m_Children;
};

// Every condition: reports each one met, finishes when all are.
class TaskLogic_PartUnlockLogic final : public TaskLogic_CompositeBase {
protected:
    bool IsSatisfied() const override;
    void OnChildFinish(std::int32_t value) override;
};

// Any one condition: reports it and finishes.
class TaskLogic_AnyTaskLogic final : public TaskLogic_CompositeBase {
protected:
    bool IsSatisfied() const override;
    void OnChildFinish(std::int32_t value) override;
};

// Any one condition of a role's price: finishes without a progress report.
class TaskLogic_RoleUnlockLogic final : public TaskLogic_CompositeBase {
protected:
    bool IsSatisfied() const override;
    void OnChildFinish(std::int32_t value) override;
};

} // namespace brumbix
