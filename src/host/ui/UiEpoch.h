#pragma once

#include <cstdint>

namespace brumbix::host {

// Counts the times a widget, canvas or other UI piece became live or stopped being live. What the last
// layout found (the graphics to draw, the targets of ray casts) holds while the count stays; a changed
// count means laying out again before it is used. Main thread only.
class UiEpoch {
public:
    UiEpoch() = delete;

    static void Bump() { ++s_Value; }
    static std::uint64_t Value() { return s_Value; }

private:
    static inline std::uint64_t s_Value = 0;
};

} // namespace brumbix::host
