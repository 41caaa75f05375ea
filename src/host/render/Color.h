#pragma once

namespace brumbix::host {

// Linear RGBA, each 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
};

} // namespace brumbix::host
