#pragma once

#include "host/scene/Vector2.h"

struct SDL_Renderer;

namespace brumbix::host {

enum class OverlayPointer { Down, Move, Up };

// Something drawn over every widget that hears pointer input before they do (the developer overlay).
class UiOverlay {
public:
    virtual ~UiOverlay() = default;
    // A pointer event in screen pixels from the lower-left corner; true when the overlay takes it, and
    // then no widget and no touch reader hears it.
    virtual bool OnPointer(int id, OverlayPointer phase, Vector2 screenPoint) = 0;
    // Draws over the widgets on a target of that size in pixels; lasting is false for a renderer made for
    // one picture, which must keep no texture.
    virtual void DrawOverlay(SDL_Renderer& renderer, int width, int height, bool lasting) = 0;
};

} // namespace brumbix::host
