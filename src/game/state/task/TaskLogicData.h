#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/DataBase.h"
#include "game/state/task/ETaskConditionType.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace brumbix {

// Base of every condition tracker: watches one condition by listening to events and calls its owner
// back once the condition holds. Trackers are pooled and never saved; their id is a serial number the
// tracker model gives each one it hands out, so that an owner's handle can tell a reused tracker from its
// own. Returning a tracker to the pool (ClearData) stops its listening.
class TaskLogicData : public DataBase<std::int32_t> {
public:
    using Callback = std::function<void(std::int32_t)>;

    bool IsFinish() const { return m_IsFinish; }

    // Single conditions: the role or owner id, the item (condition, part or task) id, the need and the
    // completion callback. This base form does nothing.
    virtual void Init(std::int32_t roleId, std::int32_t itemId, double needCount, Callback callback);
    // Composite conditions: the owner's id, the need pairs, the ids already met (null counts as none),
    // and the progress and completion callbacks. This base form does nothing.
    virtual void Init(std::int32_t taskId, const ItemList& needList,
                      const std::vector<std::int32_t>* finishList, Callback progress, Callback callback);

protected:
    // Marks the tracker finished, calls `callback` back with `value`, then releases the tracker, unless
    // the callback already did.
    void Finish(const Callback& callback, std::int32_t value);
    // Returns the tracker to the tracker model (and so to the pool).
    void Release();

    bool m_IsFinish = false;
};

// An owner's reference to the tracker it started, valid while that tracker is live and not reused.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(TaskLogicData* tracker)
        : m_Tracker(tracker), m_Serial(tracker != nullptr ? tracker->Id() : 0) {}

    TaskLogicData* Get() const;
    bool IsLive() const { return Get() != nullptr; }
    // Takes a tracker of `type` from the tracker model, starts it on the composite condition (as the
    // second Init of TaskLogicData) and refers to it; nothing happens without a tracker model.
    void Start(ETaskConditionType type, std::int32_t ownerId, const ItemList& needList,
               const std::vector<std::int32_t>* finishList, TaskLogicData::Callback progress,
               TaskLogicData::Callback callback);
    // Releases the tracker if it is still live; the handle is empty afterwards.
    void Release();
    void Reset() {
        m_Tracker = nullptr;
        m_Serial = 0;
    }

private:
    TaskLogicData* m_Tracker = nullptr;
    std::int32_t m_Serial = 0;
};

} // namespace brumbix
