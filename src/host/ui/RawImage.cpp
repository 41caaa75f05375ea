/*
 * Draws one texture, or a part of it, as a single quad over the element's rectangle. The texture
 * is handed over directly or named; a name sets m_Pending, which holds until Prepare has a sprite
 * source to ask. A native size request waits on the same flag.
 */
#include "host/ui/RawImage.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/DrawContext.h"
#include "host/ui/LayoutContext.h"
#include "host/ui/SpriteSource.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(RawImage);

void RawImage::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"texture", "uvRect", "color", "raycastTarget"});
    ReadGraphicSettings(settings);
    m_TextureName = settings.String("texture");
    m_Pending = !m_TextureName.empty();
    if (settings.Has("uvRect")) {
        const nlohmann::json& uv = settings.Json()["uvRect"];
        if (!uv.is_array() || uv.size() != 4 || !uv[0].is_number() || !uv[1].is_number() ||
            !uv[2].is_number() || !uv[3].is_number()) {
            settings.Fail("\"uvRect\" must be an array of 4 numbers");
        } else {
            m_Uv = {uv[0].get<float>(), uv[1].get<float>(), uv[2].get<float>(), uv[3].get<float>()};
        }
    }
}

void RawImage::SetTexture(std::shared_ptr<const UiTexture> texture) {
    m_Texture = std::move(texture);
    // Dropping the name and the flag keeps a later Prepare from replacing this texture with a
    // looked-up one. A native size request still waiting is then met from this texture.
    m_TextureName.clear();
    m_Pending = false;
}

void RawImage::SetTextureName(std::string name) {
    m_TextureName = std::move(name);
    m_Texture.reset();
    m_Pending = !m_TextureName.empty();
}

void RawImage::SetNativeSize() {
    m_NativeSizePending = true;
    if (!m_Pending) {
        ApplyNativeSize();
    }
}

void RawImage::ApplyNativeSize() {
    m_NativeSizePending = false;
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr || !m_Texture) {
        return;
    }
    // With both anchors at one point the size delta is the whole size. A 256 by 128 texture
    // showing half its width (uv width 0.5, height 1) gives 128 by 128.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(m_Texture->Width()) * m_Uv.width,
                        static_cast<float>(m_Texture->Height()) * m_Uv.height});
}

void RawImage::Prepare(LayoutContext& context) {
    // Looked for once; with no source yet, looked for again when there is one.
    if (m_Pending && context.sprites != nullptr) {
        m_Pending = false;
        m_Texture = context.sprites->FindTexture(m_TextureName);
    }
    // Comes after the lookup so that a name found in this pass sizes the rectangle in the same
    // pass. If the lookup gave null, the request is dropped and the rectangle keeps its size.
    if (m_NativeSizePending && !m_Pending) {
        ApplyNativeSize();
    }
}

void RawImage::Populate(DrawContext& context, const RectTransform::Rect& rect) const {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    // The uv rectangle is passed as corners: x 0.25 with width 0.5 draws from 0.25 to 0.75.
    context.Rect(m_Texture.get(), rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, m_Uv.x, m_Uv.y,
                 m_Uv.x + m_Uv.width, m_Uv.y + m_Uv.height, DrawColor());
}

} // namespace brumbix::host
