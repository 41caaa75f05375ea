#pragma once

namespace brumbix {

// Why a control refused an action; carried by UIEvent::LogicError, shown as the toast of text 20000 plus
// the code.
enum class LogicError : int {
    None = 0,
    PartLock,
    PartFullLevel,
    CoinNotEnough,
    DiamondNotEnough,
    CoinUnlockInvalid,
    DiamondUnlockInvalid,
    RoleCreateFailed,
    SkillLockStatus,
    SkillFullLevel,
    DoubleSpeedTimeFull,
    RoleNotFullLevel,
};

} // namespace brumbix
