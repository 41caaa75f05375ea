/*
 * Recolours a graphic's vertices by height: ModifyMesh measures the vertical extent of the whole
 * span, then blends the two public colours for each vertex.
 */
#include "ui/main/widget/UIGradient.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/UiSettings.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(UIGradient);

void UIGradient::ReadSettings(host::ComponentSettings& settings) {
    topColor = host::ReadColor(settings, "topColor", host::Color::White());
    bottomColor = host::ReadColor(settings, "bottomColor", host::Color::Black());
}

void UIGradient::ModifyMesh(std::span<SDL_Vertex> vertices) {
    if (vertices.empty()) {
        return;
    }
    // Screen pixels grow downwards: the highest vertex has the smallest y.
    float top = vertices.front().position.y;
    float bottom = top;
    for (const SDL_Vertex& vertex : vertices) {
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    const float height = bottom - top;
    for (SDL_Vertex& vertex : vertices) {
        // With top 100 and bottom 300, a vertex at y 150 gets 150 / 200 = 0.75, three quarters of
        // the way to topColor. A flat mesh has no height to divide by and takes bottomColor
        // throughout.
        const float t = height > 0.0f ? (bottom - vertex.position.y) / height : 0.0f;
        const host::Color blended{bottomColor.r + (topColor.r - bottomColor.r) * t,
                                  bottomColor.g + (topColor.g - bottomColor.g) * t,
                                  bottomColor.b + (topColor.b - bottomColor.b) * t,
                                  bottomColor.a + (topColor.a - bottomColor.a) * t};
        // The vertex's earlier colour is replaced, alpha included.
        vertex.color = blended.ToSdl();
    }
}

} // namespace brumbix
