/*
 * Drives an image's alpha from a TapSwing: a click sets a new target, and each frame's step is
 * written to the image only while the swing moves.
 */
#include "game/flow/visual/ImageAlpha.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/ui/Image.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ImageAlpha);

void ImageAlpha::ReadSettings(host::ComponentSettings& settings) {
    addAlpha = settings.Float("addAlpha", addAlpha);
    addSpeed = settings.Float("addSpeed", addSpeed);
    subSpeed = settings.Float("subSpeed", subSpeed);
    MaxAlpha = settings.Float("MaxAlpha", MaxAlpha);
    MinAlpha = settings.Float("MinAlpha", MinAlpha);
    m_Button.Read(settings);
}

void ImageAlpha::OnCreate() {
    // The swing copies these numbers, so the settings must be read before this, and a later change
    // to the public fields does not reach it. With the defaults a tap at alpha 0.1 aims for 0.3.
    m_Swing = TapSwing(MinAlpha, MaxAlpha, addAlpha, addSpeed, subSpeed);
    m_Image = GetGameObject().GetComponent<host::Image>();
    if (m_Image != nullptr) {
        m_DefColor = m_Image->GetColor();
    }
    Redraw();
}

void ImageAlpha::OnClick() {
    m_Swing.Tap();
}

void ImageAlpha::OnUpdate() {
    if (m_Swing.Step(GetWorld()->DeltaTime())) {
        Redraw();
    }
}

void ImageAlpha::Redraw() {
    if (m_Image != nullptr) {
        // Only alpha is replaced; the tint stays as it was at creation.
        host::Color color = m_DefColor;
        color.a = m_Swing.Value();
        m_Image->SetColor(color);
    }
}

} // namespace brumbix
