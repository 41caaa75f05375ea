#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>

namespace brumbix {

class GameEventArgs;

// Pays the rewards of completed daily tasks and achievements (ClickGetDayTaskReward <int task id,
// RewardType>), twice after a video or for the tutorial, and starts the daily tasks again at midnight.
class DayTaskControl final : public ControlBase {
public:
    void OnRewardClick(ObjectRef sender, const GameEventArgs& e);
    void OnZeroRefresh(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);

    // Pays one completed task once; false, with nothing changed, for any other.
    bool RewardTask(std::int32_t taskId, bool doubled);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
