#pragma once

#include "game/flow/visual/TapFeedbackButton.h"
#include "game/flow/visual/TapSwing.h"
#include "host/render/Color.h"
#include "host/scene/Component.h"

namespace brumbix {

namespace host {
class Image;
}

// A tap glow: each click of its button raises the image's alpha a step (up to MaxAlpha), and it fades
// back to MinAlpha.
// Settings: "addAlpha" (0.2), "addSpeed" and "subSpeed" (alpha per second, 1), "MaxAlpha" (1),
// "MinAlpha" (0), "button" (the button heard, a path from here).
class ImageAlpha final : public host::CopyableComponent<ImageAlpha> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override { m_Button.OnCopied(map); }

    void OnClick();
    float CurrentAlpha() const { return m_Swing.Value(); }

    float addAlpha = 0.2f;
    float addSpeed = 1.0f;
    float subSpeed = 1.0f;
    float MaxAlpha = 1.0f;
    float MinAlpha = 0.0f;

protected:
    void OnCreate() override;
    void OnStart() override { m_Button.Listen(*this); }
    void OnUpdate() override;
    void OnDestroy() override { m_Button.Stop(); }

private:
    void Redraw();

    TapFeedbackButton m_Button;
    TapSwing m_Swing{0.0f, 1.0f, 0.2f, 1.0f, 1.0f};
    host::Image* m_Image = nullptr;
    host::Color m_DefColor;
};

} // namespace brumbix
