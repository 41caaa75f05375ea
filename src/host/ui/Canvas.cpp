/*
 * Reads a canvas's settings and works out the scale that fits a root canvas's reference size to a
 * screen.
 */
#include "host/ui/Canvas.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/UiSettings.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Canvas);

void Canvas::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"sortingOrder", "overrideSorting", "referenceResolution", "match"});
    m_SortingOrder = settings.Int("sortingOrder", 0);
    m_OverrideSorting = settings.Bool("overrideSorting", false);
    m_Reference = settings.Vec2("referenceResolution", kReferenceResolution);
    if (m_Reference.x <= 0.0f || m_Reference.y <= 0.0f) {
        settings.Fail("\"referenceResolution\" must be above 0 both ways");
    }
    SetMatchWidthOrHeight(settings.Float("match", 0.0f));
}

void Canvas::SetMatchWidthOrHeight(float match) {
    m_Match = std::clamp(match, 0.0f, 1.0f);
}

float Canvas::ScaleFor(int screenWidth, int screenHeight, Vector2 reference, float match) {
    if (screenWidth <= 0 || screenHeight <= 0 || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    // The blend runs on logarithms so that doubling and halving cancel out: a 2160 x 960 screen
    // against 1080 x 1920 gives 1 and -1, and match 0.5 yields exp2(0) = 1, where a plain mean of
    // 2 and 0.5 would give 1.25.
    const float byWidth = std::log2(static_cast<float>(screenWidth) / reference.x);
    const float byHeight = std::log2(static_cast<float>(screenHeight) / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(match, 0.0f, 1.0f));
}

} // namespace brumbix::host
