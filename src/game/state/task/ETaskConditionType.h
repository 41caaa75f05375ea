#pragma once

namespace brumbix {

// The conditions a tracker can watch. Daily-task trackers are the task table's Type plus 30.
enum class ETaskConditionType : int {
    None = 0,
    Coin = 1,
    Diamond = 2,
    AccountLevel = 3,
    OnlineTotalTime = 4,
    RoleUnlock = 5,
    PartUpgrade = 6,
    UnlockRoleLogic = 7,
    UnlockPartLogic = 8,
    EnergyNotEnough = 9,
    FinishGuideAndOnlineTime = 10,
    AnyTaskLogic = 11,
    EveryDayTaskBegin = 30,
    EveryDayTask_WatchAD = 31,
    EveryDayTask_PartFullLevel = 32,
    EveryDayTask_SkillFullLevel = 33,
    EveryDayTask_Spin = 34,
    EveryDayTask_ClickStart = 35,
    EveryDayTask_ClickDouble = 36,
    EveryDayTask_UnlockCarNum = 37,
    EveryDayTask_PartUpgrade = 38,
    CarProgress = 41,
};

} // namespace brumbix
