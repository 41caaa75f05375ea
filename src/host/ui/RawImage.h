#pragma once

#include "host/render/UiTexture.h"
#include "host/ui/Graphic.h"

#include <memory>
#include <string>

namespace brumbix::host {

// A whole image (not a sprite of an atlas) stretched over the rectangle: a background, or a picture the
// game draws itself. With no image it fills the rectangle with its colour.
//
// Template settings: "texture" (an image name, found at the next layout), "uvRect" ([x, y, w, h] of the
// image to show, 0..1 from its top-left; [0, 0, 1, 1]), "color", "raycastTarget".
class RawImage final : public CopyableComponent<RawImage, Graphic> {
public:
    struct UvRect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 1.0f;
        float height = 1.0f;
        bool operator==(const UvRect&) const = default;
    };

    void ReadSettings(ComponentSettings& settings) override;

    const std::shared_ptr<const UiTexture>& Texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<const UiTexture> texture);
    const std::string& TextureName() const { return m_TextureName; }
    void SetTextureName(std::string name);
    UvRect GetUvRect() const { return m_Uv; }
    void SetUvRect(UvRect uv) { m_Uv = uv; }
    // Gives the rectangle the image's size in pixels (at once, or when a named image is found).
    void SetNativeSize();

    void Prepare(LayoutContext& context) override;
    void Populate(DrawContext& context, const RectTransform::Rect& rect) const override;

private:
    void ApplyNativeSize();

    std::shared_ptr<const UiTexture> m_Texture;
    std::string m_TextureName;
    bool m_Pending = false;
    bool m_NativeSizePending = false;
    UvRect m_Uv;
};

} // namespace brumbix::host
