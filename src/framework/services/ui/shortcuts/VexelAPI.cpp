/*
 * Wraps changes to widgets so that a null or destroyed target is skipped, and adds screen
 * placement, pointer queries and sprite loading from an atlas. Most calls check their target and
 * forward one value. LoadImageInAtlas instead works in two stages: it starts an asset load, then a
 * callback applies the sprite if the image still exists and gives the asset back.
 */
#include "framework/services/ui/shortcuts/VexelAPI.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/HostServices.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/scene/RectTransform.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RawImage.h"
#include "host/ui/Selectable.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/UiSystem.h"

#include <any>
#include <utility>

namespace brumbix::Utility {

namespace {

bool Present(const host::Component* component) {
    return component != nullptr && !component->IsDestroyed();
}

} // namespace

void VexelAPI::SetImage(host::Image* image, std::shared_ptr<const host::UiSprite> sprite, bool nativeSize) {
    if (!Present(image)) {
        return;
    }
    // The sprite goes in before the native size is applied, because that size comes from the
    // sprite being shown.
    image->SetSprite(std::move(sprite));
    if (nativeSize) {
        image->SetNativeSize();
    }
}

void VexelAPI::SetRawImage(host::RawImage* rawImage, std::shared_ptr<const host::UiTexture> texture,
                           bool nativeSize) {
    if (!Present(rawImage)) {
        return;
    }
    rawImage->SetTexture(std::move(texture));
    if (nativeSize) {
        rawImage->SetNativeSize();
    }
}

void VexelAPI::SetSlider(host::Slider* slider, float value) {
    if (Present(slider)) {
        // Limits the value to 0 to 1 before the slider sees it: 1.7 becomes 1 and -0.2 becomes 0.
        slider->SetValue(value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
    }
}

void VexelAPI::SetToggle(host::Toggle* toggle, bool value) {
    if (Present(toggle)) {
        toggle->SetIsOn(value);
    }
}

void VexelAPI::SetToggleGroup(host::Toggle* toggle, host::ToggleGroup* group) {
    if (Present(toggle)) {
        // Only the toggle is checked here; the group is handed on as given, null included.
        toggle->SetGroup(group);
    }
}

void VexelAPI::SetColor(host::Graphic* graphic, host::Color color) {
    if (Present(graphic)) {
        graphic->SetColor(color);
    }
}

void VexelAPI::SetAlpha(host::Graphic* graphic, float alpha) {
    if (Present(graphic)) {
        graphic->SetAlpha(alpha);
    }
}

void VexelAPI::SetAlpha(host::CanvasGroup* group, float alpha) {
    // Skips the write when the alpha is already the same, unlike the Graphic overload, which
    // writes each time.
    if (Present(group) && group->Alpha() != alpha) {
        group->SetAlpha(alpha);
    }
}

void VexelAPI::SetButtonEnabled(host::Selectable* selectable, bool enabled) {
    if (Present(selectable)) {
        selectable->SetInteractable(enabled);
    }
}

void VexelAPI::SetImageFill(host::Image* image, float fillAmount) {
    if (Present(image)) {
        image->SetFillAmount(fillAmount);
    }
}

void VexelAPI::SetFullScreen(host::RectTransform* rectTransform) {
    if (!Present(rectTransform)) {
        return;
    }
    // Anchors on the parent's opposite corners with zero offsets make the rectangle match its
    // parent and follow its size. The anchors come first because offsets are measured from them.
    rectTransform->SetAnchorMin({0.0f, 0.0f});
    rectTransform->SetAnchorMax({1.0f, 1.0f});
    rectTransform->SetOffsetMin({0.0f, 0.0f});
    rectTransform->SetOffsetMax({0.0f, 0.0f});
    rectTransform->SetAnchoredPosition({0.0f, 0.0f});
}

void VexelAPI::SetOutScreen(host::RectTransform* rectTransform) {
    if (!Present(rectTransform)) {
        return;
    }
    // Read before the anchors move, because a stretched rectangle takes its size from them. Once
    // both anchors meet at the centre, the size delta is the whole size, so a 1920 by 1080
    // rectangle stays 1920 by 1080.
    const host::RectTransform::Rect rect = rectTransform->GetRect();
    rectTransform->SetAnchorMin({0.5f, 0.5f});
    rectTransform->SetAnchorMax({0.5f, 0.5f});
    rectTransform->SetSizeDelta({rect.width, rect.height});
    // Moves the widget far to the left while leaving it active.
    rectTransform->SetAnchoredPosition({-90000.0f, 0.0f});
    rectTransform->SetLocalPosition({-90000.0f, 0.0f, 0.0f});
}

host::GameObject* VexelAPI::GetOverUI(host::UiSystem* gr, const host::PointerEventData& eventData) {
    return gr != nullptr ? gr->Raycast(eventData.position) : nullptr;
}

bool VexelAPI::IsPointerOverGameObject(int fingerId) {
    // Without a running GameEntry no pointer counts as over a widget.
    return GameEntry::Exists() && GameEntry::Host().Ui().Input().IsPointerOverWidget(fingerId);
}

void VexelAPI::LoadImageInAtlas(host::Image* img, std::string_view atlasPathDotSpriteName, bool nativeSize) {
    const std::size_t dot = atlasPathDotSpriteName.find('.');
    // Exactly one dot is required: "Common.icon" splits into atlas "Common" and sprite "icon",
    // while "icon" and "a.b.c" are ignored without a load.
    if (dot == std::string_view::npos ||
        atlasPathDotSpriteName.find('.', dot + 1) != std::string_view::npos || !Present(img) ||
        !GameEntry::Exists()) {
        return;
    }
    const std::string atlasName(atlasPathDotSpriteName.substr(0, dot));
    const std::string spriteName(atlasPathDotSpriteName.substr(dot + 1));
    const std::string path = Format("Atlas/{0}.spriteatlas", atlasName);
    // The path also travels as the user data, so the callback can check which atlas was asked for
    // and unload it by the same name. The image is captured as a handle, not a raw pointer,
    // because it may be destroyed before the load ends.
    GameEntry::Resource().LoadAsset(
        path, host::AssetKind::SpriteAtlas, std::any(path),
        [image = host::Handle<host::Image>(img), atlasName, spriteName,
         nativeSize](const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
            // The pointer form of any_cast gives null for another type instead of throwing.
            const auto* requested = std::any_cast<std::string>(&userData);
            if (requested == nullptr) {
                return;
            }
            const auto atlas = host::AssetAs<host::SpriteAtlasAsset>(asset);
            // The sprite is applied only if the asset is an atlas, its name occurs in the
            // requested path and the image is still alive.
            if (atlas && requested->find(atlas->Name()) != std::string::npos && image) {
                if (atlas->GetSprite(spriteName)) {
                    image->SetSpriteName(atlasName, spriteName);
                    if (nativeSize) {
                        image->SetNativeSize();
                    }
                } else {
                    // An atlas without that sprite clears the image, so the previous picture does
                    // not stay on show.
                    SetImage(image.Get(), nullptr, nativeSize);
                }
            }
            // Only a load that gave an asset holds a reference to give back.
            if (asset) {
                // Runs whether or not the sprite was applied, so a destroyed image or a mismatched
                // atlas name still gives the reference back.
                GameEntry::Resource().UnloadAsset(*requested);
            }
        });
}

} // namespace brumbix::Utility
