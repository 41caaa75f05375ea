#pragma once

#include "host/ui/UiElement.h"

#include <SDL.h>
#include <span>

namespace brumbix::host {

// A component beside a graphic that changes the vertices the graphic drew, each time it is drawn: the
// vertices are in the target's pixels (y down), their colours already tinted.
class MeshEffect : public UiElement {
public:
    std::uint8_t UiRoles() const override { return kUiRoleMeshEffect; }
    virtual void ModifyMesh(std::span<SDL_Vertex> vertices) = 0;

protected:
    MeshEffect() = default;
    MeshEffect(const MeshEffect&) = default;
};

} // namespace brumbix::host
