/*
 * Drives the daily-task trackers from the event bus: Init subscribes one handler to the event that
 * a subclass names, and a delivery passes through OnEvent, OnMessage and Count in turn. Count
 * hands the amount to DayTaskModel, so the tracker keeps no running count of its own. ClearData
 * has to run before the object is reused, because the subscription refers to this very tracker.
 */
#include "game/state/condition/TaskLogicEveryDay.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/daytask/DayTaskModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"

namespace brumbix {

void TaskLogic_EveryDayBase::Init(std::int32_t roleId, std::int32_t itemId, double needCount,
                                  Callback callback) {
    (void)roleId;
    m_ItemId = itemId;
    m_NeedCount = needCount;
    m_Callback = std::move(callback);
    m_IsFinish = false;
    // Zero means not subscribed, so EventId() must not return 0, or ClearData would leave the
    // handler registered. A repeated Init keeps the subscription and only replaces the stored
    // values.
    if (m_Subscribed == 0) {
        m_Subscribed = EventId();
        GameEntry::Event().Subscribe(m_Subscribed, EventHandler::Of<&TaskLogic_EveryDayBase::OnEvent>(this));
    }
}

void TaskLogic_EveryDayBase::ClearData() {
    if (m_Subscribed != 0) {
        GameEntry::Event().Unsubscribe(m_Subscribed,
                                       EventHandler::Of<&TaskLogic_EveryDayBase::OnEvent>(this));
        m_Subscribed = 0;
    }
    SetId(0);
    m_IsFinish = false;
    m_ItemId = 0;
    m_NeedCount = 0.0;
    m_Callback = nullptr;
}

void TaskLogic_EveryDayBase::OnEvent(ObjectRef sender, const GameEventArgs& e) {
    if (!m_IsFinish) {
        OnMessage(sender, e);
    }
}

void TaskLogic_EveryDayBase::OnMessage(ObjectRef, const GameEventArgs&) {
    // Passes 0 and leaves the step to CheckFinish, whereas the one-parameter variant passes the
    // event's own number.
    Count(0);
}

void TaskLogic_EveryDayBase::Count(std::int32_t amount) {
    DayTaskModel* tasks = GameEntry::Model().GetModel<DayTaskModel>();
    if (tasks == nullptr) {
        return;
    }
    const bool done = tasks->CheckFinish(m_ItemId, amount);
    // Fired before Finish, because the callback may release this tracker while the event still
    // needs it as sender.
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshDayTask);
    if (done) {
        Finish(m_Callback, m_ItemId);
    }
}

void TaskLogic_EveryDayOneParamBase::OnMessage(ObjectRef, const GameEventArgs& e) {
    if (const auto* args = EventArgsAs<std::int32_t>(EventId(), e)) {
        Count(args->Data);
    }
}

int TaskLogic_WatchAD::EventId() const {
    return static_cast<int>(EventID::PlayAdvertFinish);
}

int TaskLogic_PartFullLevel::EventId() const {
    return static_cast<int>(EventID::PartFullLevel);
}

int TaskLogic_SkillFullLevel::EventId() const {
    return static_cast<int>(EventID::SkillFullLevel);
}

int TaskLogic_Spin::EventId() const {
    return static_cast<int>(EventID::Task_Spin);
}

int TaskLogic_ClickStart::EventId() const {
    return static_cast<int>(EventID::Task_Start);
}

int TaskLogic_ClickDouble::EventId() const {
    return static_cast<int>(EventID::Task_Double);
}

int TaskLogic_UnlockCarNum::EventId() const {
    return static_cast<int>(EventID::Task_UnLockCarNum);
}

int TaskLogic_PartUpgradeLevel::EventId() const {
    return static_cast<int>(EventID::Task_UpgradeLevel);
}

} // namespace brumbix
