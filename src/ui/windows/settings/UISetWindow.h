#pragma once

#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <cstdint>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Slider;
class Toggle;
} // namespace host

// The player's settings: music, sound effects and vibration on or off, the speed at which the vehicle
// turns by itself, English or Simplified Chinese, the full language list, the privacy policy and a
// reset of all progress after a confirmation. Volumes, vibration and language are stored as they
// change, the turning speed when the window closes (and before a reset, so that it is not lost).
//
// Bridge: Buttons [mask, close, privacy, reset, language, OK], Toggles [music, sound effects,
// vibration, English, Chinese], Sliders [turning speed].
class UISetWindow final : public UIWindow, public IPointClick, public IPointSelect {
public:
    static constexpr std::int32_t kPrivacyUrlText = 401019;
    static constexpr std::int32_t kResetTitleText = 403002;
    static constexpr std::int32_t kResetContentText = 403003;
    static constexpr std::int32_t kLinkRefusedText = 900700;
    static constexpr float kDefaultRotationSpeed = 0.5f;

    static const WidgetTable<UISetWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnTeardown() override;
    void OnOpen(ObjectRef userData) override;
    void OnClick(host::GameObject* clicked) override;
    void OnSelect(host::GameObject* toggled, bool value) override;

    void OnRotateSpeedChange(float value);
    void SaveOnClose();
    void OpenPrivacy();
    // What the confirm dialog's right button runs.
    void ResetAction();

private:
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_PrivateBtn;
    BoundWidget<host::Button> m_ResetBtn;
    BoundWidget<host::Button> m_LanguageBtn;
    BoundWidget<host::Button> m_OkBtn;
    BoundWidget<host::Toggle> m_MusicToggle;
    BoundWidget<host::Toggle> m_SfxToggle;
    BoundWidget<host::Toggle> m_VibraToggle;
    BoundWidget<host::Toggle> m_EnglishToggle;
    BoundWidget<host::Toggle> m_ChineseToggle;
    BoundWidget<host::Slider> m_RotateSpeedSlider;
    int m_SliderListener = -1;
};

} // namespace brumbix
