#pragma once

#include "framework/core/model/ModelBase.h"
#include "game/state/task/ETaskConditionType.h"

#include <cstdint>
#include <vector>

namespace brumbix {

class TaskLogicData;

// The factory and the list of live condition trackers (module TaskLogic; nothing saved). A tracker is
// live from GetTask until it finishes, its owner releases it, or the model is cleared.
class TaskLogicModel final : public ModelBase {
public:
    TaskLogicModel() = default;
    ~TaskLogicModel() override;

    EModuleType ModuleType() const override { return EModuleType::TaskLogic; }

    // The tracker model when one exists and is initialised, without initialising it.
    static TaskLogicModel* Find();

    // A tracker of the type's class from the pool, added to the live list; none for a type without a
    // class. The caller calls one Init form next.
    TaskLogicData* GetTask(ETaskConditionType type);
    TaskLogicData* GetTask(std::int32_t type) { return GetTask(static_cast<ETaskConditionType>(type)); }
    // Removes the tracker from the live list and returns it to the pool; nothing when it is not live.
    void Release(TaskLogicData* tracker);
    // The same, only when the live tracker still carries that serial number.
    void Release(TaskLogicData* tracker, std::int32_t serial);
    bool IsLive(const TaskLogicData* tracker, std::int32_t serial) const;
    std::size_t LiveCount() const { return m_Tasks.size(); }

    // Every live tracker goes back to the pool, at a clear and when the model is let go.
    void Clear() override;
    void OnDeInit() override;

private:
    void ReleaseAll();

    std::vector<TaskLogicData*> m_Tasks;
    std::int32_t m_Serial = 0;
};

} // namespace brumbix
