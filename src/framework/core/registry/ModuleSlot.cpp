/*
 * Turns a module slot into its name by using the slot's value as a table index, so the names must
 * keep the enum's order.
 */
#include "framework/core/registry/ModuleSlot.h"

#include <array>

namespace brumbix {

std::string_view ModuleSlotName(ModuleSlot slot) {
    static constexpr std::array<std::string_view, kModuleSlotCount> kNames = {
        "Config",  "Control",      "Coroutine", "Download", "Time",  "Effect",    "Event",    "File",
        "FSM",     "Localization", "Logger",    "Model",    "Pool",  "Procedure", "Resource", "Scene",
        "Setting", "Sound",        "Table",     "TCP",      "Timer", "UI",        "Web"};
    const auto i = static_cast<std::size_t>(slot);
    // An index at or past the table's end gives "?".
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

} // namespace brumbix
