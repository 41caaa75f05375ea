/*
 * Finishes and releases trackers, and gives owners a checked reference to them. Releases go
 * through TaskLogicModel with the serial the tracker was handed out under, so a pointer whose
 * tracker has since been reused no longer matches. TaskHandle keeps pointer and serial as a pair:
 * Start sets both before Init runs, and Get checks both against the live list.
 */
#include "game/state/task/TaskLogicData.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/task/TaskLogicModel.h"

namespace brumbix {

void TaskLogicData::Init(std::int32_t roleId, std::int32_t itemId, double needCount, Callback callback) {
    (void)roleId;
    (void)itemId;
    (void)needCount;
    (void)callback;
}

void TaskLogicData::Init(std::int32_t taskId, const ItemList& needList,
                         const std::vector<std::int32_t>* finishList, Callback progress, Callback callback) {
    (void)taskId;
    (void)needList;
    (void)finishList;
    (void)progress;
    (void)callback;
}

void TaskLogicData::Finish(const Callback& callback, std::int32_t value) {
    m_IsFinish = true;
    // Read before the callback, which may release this tracker and let the pool hand it out again
    // under a new serial; the old number then makes the Release below do nothing.
    const std::int32_t serial = Id();
    // A copy: the owner's answer may release this tracker, which clears the stored callback.
    const Callback call = callback;
    if (call) {
        call(value);
    }
    if (TaskLogicModel* model = TaskLogicModel::Find()) {
        model->Release(this, serial);
    }
}

void TaskLogicData::Release() {
    if (TaskLogicModel* model = TaskLogicModel::Find()) {
        model->Release(this, Id());
    }
}

TaskLogicData* TaskHandle::Get() const {
    if (m_Tracker == nullptr) {
        return nullptr;
    }
    TaskLogicModel* model = TaskLogicModel::Find();
    return model != nullptr && model->IsLive(m_Tracker, m_Serial) ? m_Tracker : nullptr;
}

void TaskHandle::Start(ETaskConditionType type, std::int32_t ownerId, const ItemList& needList,
                       const std::vector<std::int32_t>* finishList, TaskLogicData::Callback progress,
                       TaskLogicData::Callback callback) {
    TaskLogicModel* tasks = GameEntry::Model().GetModel<TaskLogicModel>();
    TaskLogicData* tracker = tasks != nullptr ? tasks->GetTask(type) : nullptr;
    if (tracker == nullptr) {
        return;
    }
    *this = TaskHandle(tracker);
    // The handle already refers to the tracker here, so a callback that runs during Init can
    // release it through the handle.
    tracker->Init(ownerId, needList, finishList, std::move(progress), std::move(callback));
}

void TaskHandle::Release() {
    if (m_Tracker != nullptr) {
        if (TaskLogicModel* model = TaskLogicModel::Find()) {
            model->Release(m_Tracker, m_Serial);
        }
    }
    Reset();
}

} // namespace brumbix
