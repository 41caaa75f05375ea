#pragma once

#include "host/render/Color.h"
#include "host/scene/RectTransform.h"
#include "host/ui/UiElement.h"

namespace brumbix::host {

class ComponentSettings;
class DrawContext;
struct LayoutContext;

// Base of every widget that draws: a colour, and whether ray casts find it. The colour drawn is the
// colour times the tint a selectable gives it for its state, times the alpha a toggle shows its mark
// with, times the alpha of the canvas groups above. A graphic draws only on an object with a rectangle
// under a canvas.
class Graphic : public UiElement {
public:
    std::uint8_t UiRoles() const override { return kUiRoleGraphic; }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    // Keeps red, green and blue.
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

    Color StateTint() const { return m_StateTint; }
    void SetStateTint(Color tint) { m_StateTint = tint; }
    float ShowAlpha() const { return m_ShowAlpha; }
    void SetShowAlpha(float alpha) { m_ShowAlpha = alpha; }
    Color DrawColor() const {
        Color color = m_Color * m_StateTint;
        color.a *= m_ShowAlpha;
        return color;
    }

    // Called by the layout pass once per frame before drawing: find sprites, lay out text.
    virtual void Prepare(LayoutContext& context) { (void)context; }
    // Adds the graphic's shapes, in its rectangle's space.
    virtual void Populate(DrawContext& context, const RectTransform::Rect& rect) const = 0;
    // The box in its rectangle's space that holds everything Populate adds for that rectangle.
    virtual RectTransform::Rect DrawnBounds(const RectTransform::Rect& rect) const { return rect; }
    // The size the graphic would like when a layout group or fitter asks, at the given width (text wraps
    // to it); false when it has no wish of its own.
    virtual bool PreferredSize(LayoutContext& context, float width, Vector2& out) {
        (void)context;
        (void)width;
        (void)out;
        return false;
    }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    // "color" (white) and "raycastTarget" (true).
    void ReadGraphicSettings(ComponentSettings& settings);

private:
    Color m_Color;
    bool m_RaycastTarget = true;
    Color m_StateTint;
    float m_ShowAlpha = 1.0f;
};

} // namespace brumbix::host
