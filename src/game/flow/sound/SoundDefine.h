/*
 * Gives names to rows of the Sound table for code that plays a fixed sound. The values are table
 * ids, so they are written out and must change together with the table.
 */
#pragma once

namespace brumbix {

// The Sound-table ids the code plays.
enum class SoundDefine : int {
    None = 0,
    GameBG = 1,
    ButtonClick = 16,
    CoinClick = 17,
    Compose = 18,
    Get = 19,
    Loading = 20,
    RobotAction1 = 21,
    RobotAction2 = 22,
    RobotAction3 = 23,
    Spin = 24,
    MainToggle = 25,
    JapaneseBegin = 100,
    ClickRandomGift = 101,
    EnergyNotEnough = 102,
    GoodEvening = 103,
    GoodMorning = 104,
    Hello = 105,
    NewRoleUnLock = 106,
    Part100Percent = 107,
    Part50Percent = 108,
    RoleComplete = 109,
    SkillLevelFull = 110,
    SystemComplete = 111,
};

} // namespace brumbix
