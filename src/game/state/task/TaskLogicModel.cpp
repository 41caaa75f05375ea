#include "game/state/task/TaskLogicModel.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/task/TaskLogicData.h"
#include "game/state/task/TaskLogicFactory.h"

#include <algorithm>
#include <typeinfo>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, TaskLogicModel);

TaskLogicModel::~TaskLogicModel() {
    // Only at shutdown: the modules the trackers listen to may be gone already, so they are freed without
    // being unhooked.
    for (TaskLogicData* tracker : m_Tasks) {
        delete tracker;
    }
}

TaskLogicModel* TaskLogicModel::Find() {
    if (!GameEntry::Exists() || !GameEntry::HasSlot(ModuleSlot::Model)) {
        return nullptr;
    }
    for (const std::unique_ptr<ModelBase>& model : GameEntry::Model().Models()) {
        if (typeid(*model) == typeid(TaskLogicModel)) {
            return model->IsInit() ? static_cast<TaskLogicModel*>(model.get()) : nullptr;
        }
    }
    return nullptr;
}

TaskLogicData* TaskLogicModel::GetTask(ETaskConditionType type) {
    TaskLogicData* tracker = AcquireTaskLogic(type);
    if (tracker == nullptr) {
        return nullptr;
    }
    m_Serial = m_Serial == INT32_MAX ? 1 : m_Serial + 1;
    tracker->SetId(m_Serial);
    m_Tasks.push_back(tracker);
    return tracker;
}

void TaskLogicModel::Release(TaskLogicData* tracker) {
    const auto it = std::find(m_Tasks.begin(), m_Tasks.end(), tracker);
    if (it == m_Tasks.end()) {
        return;
    }
    m_Tasks.erase(it);
    ReferencePool::Release(tracker);
}

void TaskLogicModel::Release(TaskLogicData* tracker, std::int32_t serial) {
    if (IsLive(tracker, serial)) {
        Release(tracker);
    }
}

bool TaskLogicModel::IsLive(const TaskLogicData* tracker, std::int32_t serial) const {
    // Membership first: a stale pointer is only read once it is known to name a live tracker.
    return tracker != nullptr && serial != 0 &&
           std::find(m_Tasks.begin(), m_Tasks.end(), tracker) != m_Tasks.end() && tracker->Id() == serial;
}

void TaskLogicModel::Clear() {
    ModelBase::Clear();
    ReleaseAll();
}

void TaskLogicModel::OnDeInit() {
    ReleaseAll();
    ModelBase::OnDeInit();
}

void TaskLogicModel::ReleaseAll() {
    // Releasing one tracker may release others (a composite's children), so take them from the back one
    // at a time.
    while (!m_Tasks.empty()) {
        Release(m_Tasks.back());
    }
}

} // namespace brumbix
