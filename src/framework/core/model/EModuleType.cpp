/*
 * Turns a module number into its name for log text, or into the number's own digits when it has
 * none.
 */
#include "framework/core/model/EModuleType.h"

#include <array>
#include <string_view>

namespace brumbix {

std::string EModuleTypeName(EModuleType moduleType) {
    static constexpr std::array<std::string_view, kModuleTypeMax + 1> kNames = {
        "None",     "Account",   "Game",    "Parts",          "System", "Role",    "Item",
        "Invoice",  "TaskLogic", "OffLine", "EveryDayReward", "Skill",  "Shop",    "Spin",
        "Prestige", "RedDot",    "Guide",   "DoubleFromAD",   "Gift",   "DayTask", "Refit",
    };
    const int value = static_cast<int>(moduleType);
    // The number is the table index: 5 gives "Role", while -1 and 21 fail this check and come back
    // as "-1" and "21".
    if (value >= 0 && value <= kModuleTypeMax) {
        return std::string(kNames[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

} // namespace brumbix
