#pragma once

namespace brumbix::host {

// Four floats: a material's vector property, or a colour as (r, g, b, a) in 0..1.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Vector4 White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr bool operator==(const Vector4&) const = default;
};

} // namespace brumbix::host
