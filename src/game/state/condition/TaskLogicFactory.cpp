/*
 * Maps a condition type to a tracker taken from the reference pool and returns it through the
 * common base. The tracker is not initialised here: the caller has to use the Init overload that
 * suits the type, with a need list for the composites and role, item and count for the rest. A
 * type without a case gives null, which the caller must handle. Because trackers are pooled,
 * ClearData must leave no subscription, timer or count to the next user.
 */
#include "game/state/task/TaskLogicFactory.h"

#include "framework/core/pool/ReferencePool.h"
#include "game/state/condition/TaskLogicComposite.h"
#include "game/state/condition/TaskLogicEveryDay.h"
#include "game/state/condition/TaskLogicSingle.h"

namespace brumbix {

namespace {

template <class T>
TaskLogicData* Take() {
    return ReferencePool::Acquire<T>();
}

} // namespace

TaskLogicData* AcquireTaskLogic(ETaskConditionType type) {
    using T = ETaskConditionType;
    switch (type) {
    case T::Coin:
        return Take<TaskLogic_CoinProduce>();
    case T::Diamond:
        return Take<TaskLogic_DiamondProduce>();
    case T::AccountLevel:
        return Take<TaskLogic_AccountLevel>();
    case T::OnlineTotalTime:
        return Take<TaskLogic_OnlineTime>();
    case T::RoleUnlock:
        return Take<TaskLogic_RoleUnlock>();
    case T::PartUpgrade:
        return Take<TaskLogic_PartUpgrade>();
    // A composite of child conditions, unlike RoleUnlock above, which polls on a timer and never
    // finishes.
    case T::UnlockRoleLogic:
        return Take<TaskLogic_RoleUnlockLogic>();
    case T::UnlockPartLogic:
        return Take<TaskLogic_PartUnlockLogic>();
    case T::EnergyNotEnough:
        return Take<TaskLogic_EnergyNotEnough>();
    case T::FinishGuideAndOnlineTime:
        return Take<TaskLogic_FinishGuideAndOnlineTime>();
    case T::AnyTaskLogic:
        return Take<TaskLogic_AnyTaskLogic>();
    case T::EveryDayTask_WatchAD:
        return Take<TaskLogic_WatchAD>();
    case T::EveryDayTask_PartFullLevel:
        return Take<TaskLogic_PartFullLevel>();
    case T::EveryDayTask_SkillFullLevel:
        return Take<TaskLogic_SkillFullLevel>();
    case T::EveryDayTask_Spin:
        return Take<TaskLogic_Spin>();
    case T::EveryDayTask_ClickStart:
        return Take<TaskLogic_ClickStart>();
    case T::EveryDayTask_ClickDouble:
        return Take<TaskLogic_ClickDouble>();
    case T::EveryDayTask_UnlockCarNum:
        return Take<TaskLogic_UnlockCarNum>();
    // Counts levels for a daily task; PartUpgrade above waits for one part's level.
    case T::EveryDayTask_PartUpgrade:
        return Take<TaskLogic_PartUpgradeLevel>();
    case T::CarProgress:
        return Take<TaskLogic_CarProgress>();
    default:
        return nullptr;
    }
}

} // namespace brumbix
