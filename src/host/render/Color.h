#pragma once

#include <SDL.h>
#include <cstdint>
#include <string_view>

namespace brumbix::host {

// A colour with alpha, each part 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Part by part.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); false, leaving `out` as it was, for anything
    // else.
    static bool Parse(std::string_view text, Color& out);
    // Packed as 0xRRGGBBAA.
    static Color FromRgba(std::uint32_t rgba);
    std::uint32_t ToRgba() const;
    // Clamped to 0..255 per part.
    SDL_Color ToSdl() const;
};

} // namespace brumbix::host
