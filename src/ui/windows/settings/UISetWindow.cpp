/*
 * Shows the stored settings and applies the player's changes as they are made. Toggles are handled
 * in OnSelect, buttons in OnClick and the rotation slider through a listener that lives from
 * OnInit to OnTeardown. Toggle changes are stored at once, while the slider only announces its
 * value as it moves and is stored by SaveOnClose. The close, OK and reset paths therefore save the
 * slider before they close the window.
 */
#include "ui/windows/settings/UISetWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/LanguageTable.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/window/UIInfo.h"
#include "ui/windows/settings/LanguageChange.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UISetWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    // An unbound widget matches nothing, so the chains in OnSelect and OnClick simply pass over
    // it.
    return widget && &widget->GetGameObject() == object;
}

// Shown as the player left it; the toggle's own handler runs only when the shown value changes.
void Show(const BoundWidget<host::Toggle>& toggle, bool on) {
    if (host::Toggle* t = toggle.Get()) {
        t->SetIsOn(on);
    }
}

// A language toggle follows the language without counting as the player's choice.
void ShowQuietly(const BoundWidget<host::Toggle>& toggle, bool on) {
    if (host::Toggle* t = toggle.Get()) {
        t->SetIsOnWithoutNotify(on);
    }
}

} // namespace

const WidgetTable<UISetWindow>& UISetWindow::Widgets() {
    using W = WidgetTable<UISetWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UISetWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UISetWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UISetWindow::m_PrivateBtn>(2),
        W::Bind<BridgeList::Buttons, &UISetWindow::m_ResetBtn>(3),
        W::Bind<BridgeList::Buttons, &UISetWindow::m_LanguageBtn>(4),
        W::Bind<BridgeList::Buttons, &UISetWindow::m_OkBtn>(5),
        W::Bind<BridgeList::Toggles, &UISetWindow::m_MusicToggle>(0),
        W::Bind<BridgeList::Toggles, &UISetWindow::m_SfxToggle>(1),
        W::Bind<BridgeList::Toggles, &UISetWindow::m_VibraToggle>(2),
        W::Bind<BridgeList::Toggles, &UISetWindow::m_EnglishToggle>(3),
        W::Bind<BridgeList::Toggles, &UISetWindow::m_ChineseToggle>(4),
        W::Bind<BridgeList::Sliders, &UISetWindow::m_RotateSpeedSlider>(0),
    };
    return table;
}

void UISetWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UISetWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UISetWindow::OnInit() {
    UIWindow::OnInit();
    if (host::Slider* slider = m_RotateSpeedSlider.Get()) {
        // The listener captures this window, so its id is kept for OnTeardown to remove it.
        m_SliderListener = slider->OnValueChanged().Add([this](float value) { OnRotateSpeedChange(value); });
    }
    if (m_LanguageBtn) {
        // Shown from code, so the language button appears even if the layout has it switched off.
        m_LanguageBtn->GetGameObject().SetActive(true);
    }
}

void UISetWindow::OnTeardown() {
    // Needs the slider to be still bound. An id below 0 means no listener is registered, and
    // resetting it to -1 afterwards keeps a second teardown from removing anything.
    if (host::Slider* slider = m_RotateSpeedSlider.Get(); slider != nullptr && m_SliderListener >= 0) {
        slider->OnValueChanged().Remove(m_SliderListener);
    }
    m_SliderListener = -1;
    UIWindow::OnTeardown();
}

void UISetWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    SettingManager& setting = GameEntry::Setting();
    // Music and effects are stored as volumes, and anything above 0 shows as on. With nothing
    // stored the default of 1 shows them on, as vibration is by default.
    Show(m_MusicToggle, SettingManagerExtend::GetFloat(setting, EGameConfig::Music, 1.0f) > 0.0f);
    Show(m_SfxToggle, SettingManagerExtend::GetFloat(setting, EGameConfig::Sfx, 1.0f) > 0.0f);
    Show(m_VibraToggle, SettingManagerExtend::GetBool(setting, EGameConfig::Vibra, true));

    const LanguageType language = GameEntry::Localization().Language();
    if (language == LanguageType::English) {
        // The other toggle goes off first, so the two are not both on in between. Both changes are
        // silent, because a notified one could reach OnSelect and switch the language again.
        ShowQuietly(m_ChineseToggle, false);
        ShowQuietly(m_EnglishToggle, true);
    } else if (language == LanguageType::ChineseSimplified || language == LanguageType::ChineseTraditional) {
        ShowQuietly(m_EnglishToggle, false);
        ShowQuietly(m_ChineseToggle, true);
    }

    if (host::Slider* slider = m_RotateSpeedSlider.Get()) {
        // The maximum is set before the value, so that the stored speed is placed on a scale that
        // already ends at 1.
        slider->SetMaxValue(1.0f);
        slider->SetValue(
            SettingManagerExtend::GetFloat(setting, EGameConfig::AutoRotationSpeed, kDefaultRotationSpeed));
    }
}

// Each audio or vibration branch announces the change first and then stores it, so a handler that
// reads the setting during the event still finds the old value. The two sound branches also pass
// the volume to the sound manager, because storing alone would not change what is playing.
void UISetWindow::OnSelect(host::GameObject* toggled, bool value) {
    SettingManager& setting = GameEntry::Setting();
    EventManager& events = GameEntry::Event();
    if (Is(m_MusicToggle, toggled)) {
        events.Fire(this, UIEvent::ClickSettingMusic, value);
        // The toggle knows only full volume and silence: on stores 1 and off stores 0, so a stored
        // 0.3 shows as on but becomes 1 once the player turns it off and on again.
        const float volume = value ? 1.0f : 0.0f;
        SettingManagerExtend::SetFloat(setting, EGameConfig::Music, volume);
        SoundManagerExtend::SetMusicVolume(GameEntry::Sound(), volume);
    } else if (Is(m_SfxToggle, toggled)) {
        events.Fire(this, UIEvent::ClickSettingSfx, value);
        const float volume = value ? 1.0f : 0.0f;
        SettingManagerExtend::SetFloat(setting, EGameConfig::Sfx, volume);
        SoundManagerExtend::SetSoundVolume(GameEntry::Sound(), volume);
    } else if (Is(m_VibraToggle, toggled)) {
        events.Fire(this, UIEvent::ClickSettingVibra, value);
        SettingManagerExtend::SetBool(setting, EGameConfig::Vibra, value);
    } else if (Is(m_EnglishToggle, toggled)) {
        // Only turning on counts, so the toggle that goes off when the other is chosen does not
        // trigger a switch of its own.
        if (value) {
            ChangeLanguage(this, LanguageType::English);
        }
    } else if (Is(m_ChineseToggle, toggled)) {
        if (value) {
            // Picks Simplified, although the toggle is also lit for a player whose language is
            // Traditional.
            ChangeLanguage(this, LanguageType::ChineseSimplified);
        }
    }
}

// Announces the speed for immediate effect without storing it, so dragging the slider does not
// write the setting at every step.
void UISetWindow::OnRotateSpeedChange(float value) {
    GameEntry::Event().Fire(this, UIEvent::RefreshRotationSpeed, value);
}

// Reads the slider directly, so it must run while the widget is bound. Without a slider the stored
// speed stays as it was.
void UISetWindow::SaveOnClose() {
    if (const host::Slider* slider = m_RotateSpeedSlider.Get()) {
        SettingManagerExtend::SetFloat(GameEntry::Setting(), EGameConfig::AutoRotationSpeed, slider->Value());
    }
}

void UISetWindow::OpenPrivacy() {
    GameEntry::Event().Fire(this, UIEvent::ClickSettingPrivate);
    // The address comes from the language table as a text, so it can differ from one language to
    // another.
    const std::string url = GameEntry::Table().Language().GetString(kPrivacyUrlText);
    // A refused link is logged with its error and the player gets a short notice. The event above
    // has been fired by then, so it reports the press and not a page that opened.
    if (host::Result<void> opened = GameEntry::Host().Shell().OpenUrl(url); !opened) {
        GameEntry::Logger().Warning("The privacy link is not opened: {0}", opened.error());
        UIManagerExtend::Toast(kLinkRefusedText);
    }
}

void UISetWindow::ResetAction() {
    // The turning speed the player just set is kept across the reset, like every other setting.
    SaveOnClose();
    GameEntry::UI().CloseWindowInstance(this);
    GameEntry::Model().Backup(EBackupType::Reset);
    GameEntry::Procedure().Change(ProcedureDefine::ClearGameData);
}

void UISetWindow::OnClick(host::GameObject* clicked) {
    // A press on the mask ends here and leaves the window open.
    if (Is(m_MaskBtn, clicked)) {
        return;
    }
    if (Is(m_CloseBtn, clicked) || Is(m_OkBtn, clicked)) {
        SaveOnClose();
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_PrivateBtn, clicked)) {
        OpenPrivacy();
    } else if (Is(m_LanguageBtn, clicked)) {
        // Opens on top without closing this window, so the slider is not saved at this point.
        GameEntry::UI().OpenWindow(UIInfo::UILanguageWindow);
    } else if (Is(m_ResetBtn, clicked)) {
        GameEntry::Event().Fire(this, UIEvent::ClickSettingReset);
        // Nothing is reset by the press itself; ResetAction runs only from the dialog's callback.
        // The callback uses this window, which must still exist when the player answers.
        UIManagerExtend::WarnWithOkAndCancel(GameEntry::UI(), kResetTitleText, kResetContentText,
                                             [this] { ResetAction(); });
    }
}

} // namespace brumbix
