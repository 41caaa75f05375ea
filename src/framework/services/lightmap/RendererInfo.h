#pragma once

#include "host/render/Renderer.h"
#include "host/render/Vector4.h"
#include "host/scene/Handle.h"

namespace brumbix {

// Where one renderer samples the baked lighting.
struct RendererInfo {
    host::Handle<host::Renderer> renderer;
    int LightmapIndex = -1;
    host::Vector4 LightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
};

} // namespace brumbix
