#pragma once

#include <cstddef>
#include <string_view>

namespace brumbix {

// The 23 framework modules, in creation and update order.
enum class ModuleSlot : int {
    Config,
    Control,
    Coroutine,
    Download,
    Time,
    Effect,
    Event,
    File,
    FSM,
    Localization,
    Logger,
    Model,
    Pool,
    Procedure,
    Resource,
    Scene,
    Setting,
    Sound,
    Table,
    TCP,
    Timer,
    UI,
    Web,
};

inline constexpr std::size_t kModuleSlotCount = 23;

std::string_view ModuleSlotName(ModuleSlot slot);

} // namespace brumbix
