/*
 * Pays task rewards on request. Plain and tutorial claims are paid at the click; a video claim
 * first fires PlayAdvertStart and is paid when the finish event names this control and hands back
 * the task id. Both paths end in RewardTask, where DayTaskModel makes the claim before anything is
 * logged or shown. RefreshOnZero, which SpinControl fires, resets the tasks here.
 */
#include "game/flow/control/task/DayTaskControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/control/task/RewardType.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/flow/sound/SoundDefine.h"
#include "game/state/daytask/DayTaskModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/item/EItemType.h"
#include "game/state/services/IStateServices.h"
#include "game/state/table/TaskTable.h"
#include "platform/advert/TopScenario.h"
#include "platform/facade/PlatformManager.h"

#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

DayTaskModel* Tasks() {
    return GameEntry::Model().GetModel<DayTaskModel>();
}

} // namespace

void DayTaskControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::ClickGetDayTaskReward, EventHandler::Of<&DayTaskControl::OnRewardClick>(this));
    events.Subscribe(EventID::RefreshOnZero, EventHandler::Of<&DayTaskControl::OnZeroRefresh>(this));
    events.Subscribe(EventID::PlayAdvertFinish, EventHandler::Of<&DayTaskControl::OnPlayAdFinish>(this));
}

// Mirrors OnEnter: a subscription added there needs its match here.
void DayTaskControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::ClickGetDayTaskReward,
                       EventHandler::Of<&DayTaskControl::OnRewardClick>(this));
    events.Unsubscribe(EventID::RefreshOnZero, EventHandler::Of<&DayTaskControl::OnZeroRefresh>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish, EventHandler::Of<&DayTaskControl::OnPlayAdFinish>(this));
}

void DayTaskControl::OnRewardClick(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<std::int32_t, RewardType>(UIEvent::ClickGetDayTaskReward, e);
    if (data == nullptr) {
        return;
    }
    // Only a video claim has to wait. Task 7 with Type_Guide is paid doubled right here, with
    // Type_Common it is paid plain.
    if (data->DataK != RewardType::Type_Video) {
        RewardTask(data->DataT, data->DataK == RewardType::Type_Guide);
        return;
    }
    const Tab_Task* row = GameEntry::Table().Task().Item(data->DataT);
    if (row == nullptr) {
        return;
    }
    std::string_view scenario;
    // The sort picks the advert scenario; a video claim on a row of another sort starts no advert
    // and pays nothing.
    if (row->Sort() == 1) {
        scenario = TopScenario::EveryDayTask;
    } else if (row->Sort() == 2) {
        scenario = TopScenario::AttainmentDouble;
    } else {
        return;
    }
    GameEntry::Event().Fire(this, EventID::PlayAdvertStart, data->DataT, std::string(scenario));
}

void DayTaskControl::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    const auto& data = static_cast<const EventData<ObjectRef, int>&>(e);
    // SpinControl's adverts end in the same event; without this test their data would be read as a
    // task id.
    if (data.DataT == ObjectRef(this)) {
        RewardTask(data.DataK, true);
    }
}

bool DayTaskControl::RewardTask(std::int32_t taskId, bool doubled) {
    DayTaskModel* tasks = Tasks();
    DayTaskData* task = tasks != nullptr ? tasks->Get(taskId) : nullptr;
    // Checked again at payment, because between the click and the end of an advert the task may
    // have been reset or already claimed.
    if (task == nullptr || !task->CanReward() || GameEntry::Table().Task().GetReward(taskId) == nullptr) {
        return false;
    }
    ItemInfo reward;
    // The last step that can refuse. It fills reward, which is not used unless the claim
    // succeeded; all that follows just logs and shows it.
    if (!tasks->ClaimReward(*task, doubled, reward)) {
        return false;
    }
    // The log follows the doubled flag, so tutorial claims are logged along with video ones.
    if (doubled) {
        const Tab_Task* row = task->TableData();
        PlatformManager& platform = PlatformManager::GetInstance();
        if (row != nullptr && row->Sort() == 1) {
            platform.LogEventEveryDayTaskDoubleReward();
        } else if (row != nullptr && row->Sort() == 2) {
            platform.LogEventEveryDayAchievementDoubleReward();
        }
    }
    if (reward.ItemId() != static_cast<std::int32_t>(EItemType::TimeTravel)) {
        WindowSeams::Get().OpenGetItemWindow(reward.ItemId(), reward.ItemCount());
    }
    if (IStateServices* services = IStateServices::Current()) {
        services->PlaySound(static_cast<int>(SoundDefine::Get));
    }
    return true;
}

void DayTaskControl::OnZeroRefresh(ObjectRef, const GameEventArgs&) {
    // Reset before RefreshDayTask is fired, so listeners redraw from the new state.
    if (DayTaskModel* tasks = Tasks()) {
        tasks->ResetOnZero();
    }
    GameEntry::Event().Fire(this, UIEvent::RefreshDayTask);
}

} // namespace brumbix
