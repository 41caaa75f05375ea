#pragma once

namespace brumbix {

// A rectangle of the overlay in GUI units, from the top-left corner.
struct DebugRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const DebugRect&) const = default;
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

} // namespace brumbix
