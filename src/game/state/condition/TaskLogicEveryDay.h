#pragma once

#include "framework/core/event/EventHandler.h"
#include "game/state/task/TaskLogicData.h"

#include <cstdint>

namespace brumbix {

// A daily-task tracker: the item id is the task id. On each event it counts into the task through the
// day-task model, which judges completion against the task's row; it then queues RefreshDayTask and,
// when the task needs no more counting, calls back with the task id and finishes.
class TaskLogic_EveryDayBase : public TaskLogicData {
public:
    void Init(std::int32_t roleId, std::int32_t itemId, double needCount, Callback callback) override;
    void ClearData() override;

    std::int32_t ItemId() const { return m_ItemId; }
    double NeedCount() const { return m_NeedCount; }

protected:
    virtual int EventId() const = 0;
    // Counts one per event.
    virtual void OnMessage(ObjectRef sender, const GameEventArgs& e);
    void Count(std::int32_t amount);

    std::int32_t m_ItemId = 0;
    double m_NeedCount = 0.0;
    Callback m_Callback;

private:
    void OnEvent(ObjectRef sender, const GameEventArgs& e);

    int m_Subscribed = 0;
};

// Counts the event's integer payload; an event without one is ignored.
class TaskLogic_EveryDayOneParamBase : public TaskLogic_EveryDayBase {
protected:
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;
};

// Rewarded adverts watched to the end.
class TaskLogic_WatchAD final : public TaskLogic_EveryDayBase {
protected:
    int EventId() const override;
};

// Parts brought to full level.
class TaskLogic_PartFullLevel final : public TaskLogic_EveryDayBase {
protected:
    int EventId() const override;
};

// Skills brought to full level.
class TaskLogic_SkillFullLevel final : public TaskLogic_EveryDayBase {
protected:
    int EventId() const override;
};

// Spins of the wheel.
class TaskLogic_Spin final : public TaskLogic_EveryDayBase {
protected:
    int EventId() const override;
};

// Taps on the produce button.
class TaskLogic_ClickStart final : public TaskLogic_EveryDayBase {
protected:
    int EventId() const override;
};

// Double-speed boosts bought.
class TaskLogic_ClickDouble final : public TaskLogic_EveryDayBase {
protected:
    int EventId() const override;
};

// Roles created.
class TaskLogic_UnlockCarNum final : public TaskLogic_EveryDayBase {
protected:
    int EventId() const override;
};

// Part levels bought, counted by levels.
class TaskLogic_PartUpgradeLevel final : public TaskLogic_EveryDayOneParamBase {
protected:
    int EventId() const override;
};

} // namespace brumbix
