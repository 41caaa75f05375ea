#pragma once

#include <string>

namespace brumbix {

// The modules of the saved game, one model each; the number keys the module's saved entries.
enum class EModuleType : int {
    None = 0,
    Account = 1,
    Game = 2,
    Parts = 3,
    System = 4,
    Role = 5,
    Item = 6,
    Invoice = 7,
    TaskLogic = 8,
    OffLine = 9,
    EveryDayReward = 10,
    Skill = 11,
    Shop = 12,
    Spin = 13,
    Prestige = 14,
    RedDot = 15,
    Guide = 16,
    DoubleFromAD = 17,
    Gift = 18,
    DayTask = 19,
    Refit = 20,
};

inline constexpr int kModuleTypeMax = 20;

// The enumerator's name ("Account"), or the number in decimal for a value without one.
std::string EModuleTypeName(EModuleType moduleType);

} // namespace brumbix
