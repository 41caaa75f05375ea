#pragma once

#include "framework/core/event/EventHandler.h"
#include "game/state/task/TaskLogicData.h"

#include <cstdint>

namespace brumbix {

// A single-condition tracker that listens to one event and checks its condition when the event
// arrives, never at Init.
class TaskLogic_EventSingle : public TaskLogicData {
public:
    void Init(std::int32_t roleId, std::int32_t itemId, double needCount, Callback callback) override;
    void ClearData() override;

    std::int32_t RoleId() const { return m_RoleId; }
    std::int32_t ItemId() const { return m_ItemId; }
    double NeedCount() const { return m_NeedCount; }

protected:
    virtual int EventId() const = 0;
    // The event arrived while the tracker is not finished.
    virtual void OnMessage(ObjectRef sender, const GameEventArgs& e) = 0;
    virtual void OnInit() {}
    void Done(std::int32_t value) { Finish(m_Callback, value); }

    std::int32_t m_RoleId = 0;
    std::int32_t m_ItemId = 0;
    double m_NeedCount = 0.0;
    Callback m_Callback;

private:
    void OnEvent(ObjectRef sender, const GameEventArgs& e);

    int m_Subscribed = 0;
};

// Current coins reach the need; calls back with 1.
class TaskLogic_CoinProduce final : public TaskLogic_EventSingle {
protected:
    int EventId() const override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;
};

// Current diamonds reach the need; calls back with 2.
class TaskLogic_DiamondProduce final : public TaskLogic_EventSingle {
protected:
    int EventId() const override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;
};

// The levels of every unlocked part of every role reach the need; calls back with 0.
class TaskLogic_AccountLevel final : public TaskLogic_EventSingle {
protected:
    int EventId() const override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;
};

// The account's online seconds since the records loaded reach the need; calls back with 0.
class TaskLogic_OnlineTime final : public TaskLogic_EventSingle {
protected:
    int EventId() const override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;
};

// One part (the item id) reaches the needed level; calls back with the part id.
class TaskLogic_PartUpgrade final : public TaskLogic_EventSingle {
protected:
    int EventId() const override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;
};

// The first shortage of coins on the main screen; calls back with 0.
class TaskLogic_EnergyNotEnough final : public TaskLogic_EventSingle {
protected:
    int EventId() const override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;
};

// Online seconds counted only while the tutorial is finished reach the need; calls back with 0.
class TaskLogic_FinishGuideAndOnlineTime final : public TaskLogic_EventSingle {
public:
    void ClearData() override;

protected:
    int EventId() const override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;

private:
    std::int64_t m_Count = 0;
};

// A role's build progress, for a daily task: the need is role id x 1000 + percent, the item id the task.
// Each level event of the role feeds the task its new progress; calls back with the task id when done.
class TaskLogic_CarProgress final : public TaskLogic_EventSingle {
public:
    void ClearData() override;
    std::int32_t TaskId() const { return m_ItemId; }
    std::int32_t CarRoleId() const { return m_CarRoleId; }
    std::int32_t Percent() const { return m_Percent; }

protected:
    int EventId() const override;
    void OnInit() override;
    void OnMessage(ObjectRef sender, const GameEventArgs& e) override;

private:
    std::int32_t m_CarRoleId = 0;
    std::int32_t m_Percent = 0;
};

// Every second, whether some locked role can be unlocked now: calls back with 1 or 0. It never finishes;
// its owner releases it, which removes its timer.
class TaskLogic_RoleUnlock final : public TaskLogicData {
public:
    void Init(std::int32_t roleId, std::int32_t itemId, double needCount, Callback callback) override;
    void ClearData() override;

private:
    void OnTick();

    std::int32_t m_RoleId = 0;
    std::int32_t m_ItemId = 0;
    double m_NeedCount = 0.0;
    Callback m_Callback;
    int m_TimerId = 0;
    bool m_HasTimer = false;
};

} // namespace brumbix
