/*
 * Builds one task condition out of several child trackers. Init copies its inputs and calls Start,
 * which either completes at once or starts a child for each need not yet finished. Children report
 * to OnChildFinish, where the derived class decides whether that completes the whole. Callbacks
 * may let this tracker go while it is still running, so its id is captured beforehand and compared
 * afterwards.
 */
#include "game/state/condition/TaskLogicComposite.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/task/TaskLogicModel.h"

#include <algorithm>

namespace brumbix {

namespace {

// Part ids start above the condition types.
constexpr std::int32_t kFirstPartId = 101;

} // namespace

// Empty handles in needList are skipped and a null finishList counts as nothing finished. Start
// comes last because it can complete immediately, so the callback may run before Init returns and
// needs the state in place.
void TaskLogic_CompositeBase::Init(std::int32_t taskId, const ItemList& needList,
                                   const std::vector<std::int32_t>* finishList, Callback progress,
                                   Callback callback) {
    m_TaskId = taskId;
    m_NeedList.clear();
    for (const Pooled<ItemInfo>& item : needList) {
        if (item) {
            m_NeedList.emplace_back(item->ItemId(), item->ItemCount());
        }
    }
    m_FinishList = finishList != nullptr ? *finishList : std::vector<std::int32_t>();
    m_UpdateProgress = std::move(progress);
    m_Callback = std::move(callback);
    m_Finished = false;
    m_IsFinish = false;
    Start();
}

void TaskLogic_CompositeBase::ClearData() {
    // Moved out first: releasing a child must not walk a list that is being changed.
    std::vector<TaskHandle> children = std::move(m_Children);
    m_Children.clear();
    for (TaskHandle& child : children) {
        const TaskLogicData* tracker = child.Get();
        // A child that has already finished is not released here; only those still running are.
        if (tracker != nullptr && !tracker->IsFinish()) {
            child.Release();
        }
    }
    // Changing the id makes the serial checks fail for child callbacks that captured the earlier
    // one, so a late report is dropped.
    SetId(0);
    m_IsFinish = false;
    m_TaskId = 0;
    m_NeedList.clear();
    m_FinishList.clear();
    m_UpdateProgress = nullptr;
    m_Callback = nullptr;
    m_Finished = false;
}

bool TaskLogic_CompositeBase::HasFinished(std::int32_t id) const {
    return std::find(m_FinishList.begin(), m_FinishList.end(), id) != m_FinishList.end();
}

void TaskLogic_CompositeBase::Start() {
    if (IsSatisfied()) {
        Complete();
        return;
    }
    TaskLogicModel* model = GameEntry::Model().GetModel<TaskLogicModel>();
    if (model == nullptr) {
        return;
    }
    const std::int32_t serial = Id();
    for (const auto& [id, count] : m_NeedList) {
        if (HasFinished(id)) {
            continue;
        }
        // Ids from 101 up share the PartUpgrade tracker, while lower ids are the condition type
        // themselves. Id 205 therefore gets a PartUpgrade child and id 7 a child of type 7; Init
        // below still receives the original id.
        TaskLogicData* child = model->GetTask(
            id >= kFirstPartId ? static_cast<std::int32_t>(ETaskConditionType::PartUpgrade) : id);
        if (child == nullptr) {
            continue;
        }
        m_Children.emplace_back(child);
        child->Init(m_TaskId, id, static_cast<double>(count), [this, serial](std::int32_t value) {
            if (Id() == serial) {
                OnChildFinish(value);
            }
        });
    }
}

bool TaskLogic_CompositeBase::ReportProgress(std::int32_t value) {
    if (!m_UpdateProgress) {
        return true;
    }
    const std::int32_t serial = Id();
    // Called through a copy, because the callback may lead to ClearData, which empties the member
    // and would destroy the function while it runs.
    const Callback progress = m_UpdateProgress;
    progress(value);
    // The owner may have let the tracker go while it was told.
    return Id() == serial;
}

void TaskLogic_CompositeBase::Complete() {
    // Set before Finish, so a child reporting during the callback finds the tracker finished and
    // cannot complete it twice.
    m_Finished = true;
    Finish(m_Callback, m_TaskId);
}

// Compares counts, not ids: three needs with two finished stay open, and an empty need list is
// satisfied at once.
bool TaskLogic_PartUnlockLogic::IsSatisfied() const {
    return m_FinishList.size() >= m_NeedList.size();
}

// Repeated values are dropped because completion goes by list size. With two needs and 101 already
// listed, a second 101 changes nothing, while 102 makes the count 2 and completes.
void TaskLogic_PartUnlockLogic::OnChildFinish(std::int32_t value) {
    if (m_Finished || HasFinished(value)) {
        return;
    }
    m_FinishList.push_back(value);
    if (!ReportProgress(value)) {
        return;
    }
    // Tested again because the progress callback may have led to completion in the meantime.
    if (!m_Finished && m_FinishList.size() >= m_NeedList.size()) {
        Complete();
    }
}

bool TaskLogic_AnyTaskLogic::IsSatisfied() const {
    return !m_FinishList.empty();
}

// The first new value is enough: it is recorded, reported as progress and then completes the
// tracker, unless the owner let it go during the report.
void TaskLogic_AnyTaskLogic::OnChildFinish(std::int32_t value) {
    if (m_Finished || HasFinished(value)) {
        return;
    }
    m_FinishList.push_back(value);
    if (!ReportProgress(value)) {
        return;
    }
    if (!m_Finished) {
        Complete();
    }
}

bool TaskLogic_RoleUnlockLogic::IsSatisfied() const {
    return !m_FinishList.empty();
}

// Any child completes this one. The value is neither recorded nor reported as progress, so the
// finish list stays as Init received it.
void TaskLogic_RoleUnlockLogic::OnChildFinish(std::int32_t) {
    if (!m_Finished) {
        Complete();
    }
}

} // namespace brumbix
