#pragma once

#include "host/render/Vector4.h"
#include "host/scene/Component.h"

namespace brumbix::host {

// A directional light: it shines along its object's forward (+z) from infinitely far, with its colour
// times its intensity, on every lit surface in view.
class Light : public CopyableComponent<Light> {
public:
    Light() = default;

    Vector4 Color() const { return m_Color; }
    void SetColor(Vector4 rgba) { m_Color = rgba; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

    // Settings: "color" (four numbers), "intensity" (a number, not negative).
    void ReadSettings(ComponentSettings& settings) override;

private:
    Vector4 m_Color = Vector4::White();
    float m_Intensity = 1.0f;
};

} // namespace brumbix::host
