#pragma once

#include "host/render/Color.h"
#include "host/scene/Component.h"
#include "host/ui/MeshEffect.h"

namespace brumbix {

// Shades the graphic beside it from its bottom colour at the lowest vertex to its top colour at the
// highest. Settings: "topColor" (white) and "bottomColor" (black), as colours are written in templates.
class UIGradient final : public host::CopyableComponent<UIGradient, host::MeshEffect> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    void ModifyMesh(std::span<SDL_Vertex> vertices) override;

    host::Color topColor = host::Color::White();
    host::Color bottomColor = host::Color::Black();
};

} // namespace brumbix
