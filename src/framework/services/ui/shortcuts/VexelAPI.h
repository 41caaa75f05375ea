#pragma once

#include "framework/core/utility/TextFormat.h"
#include "host/render/Color.h"
#include "host/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumbix::host {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Selectable;
class Slider;
class Toggle;
class ToggleGroup;
class UiSystem;
struct PointerEventData;
struct UiSprite;
struct UiTexture;
} // namespace brumbix::host

namespace brumbix::Utility {

// Safe shortcuts on widgets: each does nothing (or answers none) when its target is missing, and the
// setters that say so make no change when the value is already there.
class VexelAPI final {
public:
    VexelAPI() = delete;

    // The content's text form, only when it differs.
    template <class T>
    static void SetText(host::Text* uiText, const T& content) {
        if (uiText == nullptr || uiText->IsDestroyed()) {
            return;
        }
        const std::string text = ToText(content);
        if (uiText->GetText() != text) {
            uiText->SetText(text);
        }
    }

    // With nativeSize the image takes the sprite's (texture's) own size.
    static void SetImage(host::Image* image, std::shared_ptr<const host::UiSprite> sprite, bool nativeSize);
    static void SetRawImage(host::RawImage* rawImage, std::shared_ptr<const host::UiTexture> texture,
                            bool nativeSize);
    // Clamped to 0..1.
    static void SetSlider(host::Slider* slider, float value);
    static void SetToggle(host::Toggle* toggle, bool value);
    static void SetToggleGroup(host::Toggle* toggle, host::ToggleGroup* group);
    static void SetColor(host::Graphic* graphic, host::Color color);
    // Keeps red, green and blue.
    static void SetAlpha(host::Graphic* graphic, float alpha);
    // Only when it differs.
    static void SetAlpha(host::CanvasGroup* group, float alpha);
    // Whether the control reacts to input.
    static void SetButtonEnabled(host::Selectable* selectable, bool enabled);
    static void SetImageFill(host::Image* image, float fillAmount);

    // Anchors (0,0) and (1,1), offsets 0, anchored position 0: the rectangle covers its parent.
    static void SetFullScreen(host::RectTransform* rectTransform);
    // Keeps its size, anchors both corners at the centre and moves it to (-90000, 0, 0), out of sight.
    static void SetOutScreen(host::RectTransform* rectTransform);

    // The top widget a ray cast finds at the event's pointer; none without one.
    static host::GameObject* GetOverUI(host::UiSystem* gr, const host::PointerEventData& eventData);
    // Whether the pointer (the touch fingerId; the mouse is 0) is over a widget; false without input.
    static bool IsPointerOverGameObject(int fingerId);

    // "atlas.sprite": loads "Atlas/{atlas}.spriteatlas" through the asset module and, once it has come
    // and the image still exists, shows that sprite of it (with nativeSize, at its own size); the atlas
    // is released again after its load. Any other shape of text loads nothing.
    static void LoadImageInAtlas(host::Image* img, std::string_view atlasPathDotSpriteName, bool nativeSize);
};

} // namespace brumbix::Utility
