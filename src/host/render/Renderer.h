#pragma once

#include "host/render/Vector4.h"
#include "host/scene/Component.h"

namespace brumbix::host {

// What draws an object, as far as baked lighting is concerned: which lightmap it samples (-1: none) and
// the scale (x, y) and offset (z, w) of its lightmap coordinates.
class Renderer : public Component {
public:
    int LightmapIndex() const { return m_LightmapIndex; }
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }
    Vector4 LightmapScaleOffset() const { return m_LightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 scaleOffset) { m_LightmapScaleOffset = scaleOffset; }

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    int m_LightmapIndex = -1;
    Vector4 m_LightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

// A terrain's lightmap placement; terrains are drawn by their own renderer.
class Terrain final : public CopyableComponent<Terrain> {
public:
    int LightmapIndex() const { return m_LightmapIndex; }
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }
    Vector4 LightmapScaleOffset() const { return m_LightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 scaleOffset) { m_LightmapScaleOffset = scaleOffset; }

private:
    int m_LightmapIndex = -1;
    Vector4 m_LightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

} // namespace brumbix::host
