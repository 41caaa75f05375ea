/*
 * Option bits that combine with | and are tested with HasFlag.
 */
#pragma once

namespace brumbix {

// What an event pool accepts; flags.
enum class EventPoolMode : int {
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4,
};

constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
    return static_cast<EventPoolMode>(static_cast<int>(a) | static_cast<int>(b));
}

// True when at least one bit is shared; asking for Default, which is 0, gives false.
constexpr bool HasFlag(EventPoolMode mode, EventPoolMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

} // namespace brumbix
