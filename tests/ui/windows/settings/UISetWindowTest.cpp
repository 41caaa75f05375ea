/*
 * Drives the settings window through its real toggles, slider and buttons, and checks what gets
 * stored, applied and raised as events. Most tests follow one path: a Heard recorder is set up
 * first, OpenSettings shows the window, Flip, Press or SetValue acts on a control, and the stored
 * settings, volumes and heard events are compared. Switches and the quick language choice are
 * stored at once, while the turning speed waits until the window is left. The later tests cover
 * the privacy link, the reset that hands over to another procedure, and the rule that showing a
 * language must not choose it.
 */
#include "ui/windows/settings/UISetWindow.h"

#include "SettingsWindowFixture.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/procedure/ProcedureBase.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "game/state/event/BaseEvent.h"
#include "game/state/event/UIEvent.h"
#include "host/HostServices.h"
#include "host/ui/Slider.h"
#include "ui/windows/common/UIDialogOkAndCancelWindow.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The ids are plain ints because Heard takes events from different enums, here UIEvent and
// BaseEvent, in one list.
constexpr int kMusicEvent = static_cast<int>(UIEvent::ClickSettingMusic);
constexpr int kLanguageChosen = static_cast<int>(UIEvent::ClickSettingChangeLanguage);
constexpr int kLanguageEvent = static_cast<int>(BaseEvent::Language);

class UISetWindowTest : public SettingsWindowFixture {
protected:
    UISetWindow* OpenSettings() { return Open<UISetWindow>(UIInfo::UISetWindow); }
    host::Slider* SliderOf(UIWindow* window) {
        return Find(window, "Panel/RotateRow/Slider")->GetComponent<host::Slider>();
    }
    // The fallback of -1 lies outside the 0 to 1 range used here, so a setting that was never
    // stored cannot pass for a switch that is off or a slider at its lowest value.
    static float StoredFloat(EGameConfig config) {
        return SettingManagerExtend::GetFloat(Setting(), config, -1.0f);
    }
};

TEST_F(UISetWindowTest, AFirstOpenShowsTheDefaultsAndStoresNothing) {
    // The recorder must exist before the window opens, because the events to rule out are those
    // that filling in the controls could raise.
    Heard heard({kMusicEvent, kLanguageChosen, kLanguageEvent});
    UISetWindow* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    for (const char* path : {"Panel/MusicRow/Toggle", "Panel/SfxRow/Toggle", "Panel/VibraRow/Toggle"}) {
        EXPECT_TRUE(ToggleAt(window, path)->IsOn()) << path;
    }
    EXPECT_TRUE(ToggleAt(window, "Panel/LanguageRow/Choices/English")->IsOn());
    EXPECT_FALSE(ToggleAt(window, "Panel/LanguageRow/Choices/Chinese")->IsOn());
    EXPECT_FLOAT_EQ(SliderOf(window)->Value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderOf(window)->MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(SliderOf(window)->MinValue(), 0.0f);
    // The controls show values, yet nothing may be stored for them: a default that got written on
    // opening would look like a choice of the player from then on.
    for (EGameConfig config : {EGameConfig::Music, EGameConfig::Sfx, EGameConfig::Vibra,
                               EGameConfig::Language, EGameConfig::AutoRotationSpeed}) {
        EXPECT_FALSE(Stored(config)) << EGameConfigName(config);
    }
    EXPECT_TRUE(heard.seen.empty());
}

TEST_F(UISetWindowTest, EachSwitchIsStoredAtOnceAppliedAndShownAgainOnTheNextOpen) {
    struct Case {
        const char* path;
        EGameConfig config;
        UIEvent event;
        const char* group; // none for vibration
    };
    const Case cases[] = {
        {"Panel/MusicRow/Toggle", EGameConfig::Music, UIEvent::ClickSettingMusic, "Music"},
        {"Panel/SfxRow/Toggle", EGameConfig::Sfx, UIEvent::ClickSettingSfx, "UISound"},
        {"Panel/VibraRow/Toggle", EGameConfig::Vibra, UIEvent::ClickSettingVibra, nullptr},
    };
    // Each case opens the window twice. The first visit switches off and leaves by Close, the
    // second switches on again and leaves by OkBtn, so both ways out are used and the next case
    // starts with the window closed and its switch on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Heard heard({static_cast<int>(c.event)});
        UISetWindow* window = OpenSettings();
        Flip(ToggleAt(window, c.path));
        // Vibration is read as a bool and the two sound switches as floats, so the lambda maps
        // both to 0 or 1. Its fallback is true, which means that a vibration switch that was not
        // stored reads as 1 and fails the first check for 0.
        const auto stored = [&c] {
            return c.config == EGameConfig::Vibra
                       ? (SettingManagerExtend::GetBool(Setting(), c.config, true) ? 1.f : 0.f)
                       : StoredFloat(c.config);
        };
        EXPECT_FLOAT_EQ(stored(), 0.0f);
        // A sound switch must also act on its volume group, whereas vibration has no group to look
        // at.
        if (c.group != nullptr) {
            EXPECT_FLOAT_EQ(GroupVolume(c.group), 0.0f);
        }
        Press(window, "Panel/Close");
        EXPECT_FALSE(UI().IsUIShow(UIInfo::UISetWindow));

        window = OpenSettings();
        EXPECT_FALSE(ToggleAt(window, c.path)->IsOn()) << "shown as stored";
        Flip(ToggleAt(window, c.path));
        EXPECT_FLOAT_EQ(stored(), 1.0f);
        if (c.group != nullptr) {
            EXPECT_FLOAT_EQ(GroupVolume(c.group), 1.0f);
        }
        // Two flips give exactly two events, with 0 for off and 1 for on. The recorder lives
        // across the reopening, so an event raised by merely showing the stored state would appear
        // here as a third entry.
        EXPECT_EQ(heard.seen,
                  (std::vector<Heard::Seen>{{static_cast<int>(c.event), 0}, {static_cast<int>(c.event), 1}}));
        Press(window, "Panel/OkBtn");
    }
    // The Music and UISound groups were both muted and restored above, and the group named Sound
    // must end at full volume.
    EXPECT_FLOAT_EQ(GroupVolume("Sound"), 1.0f);
}

TEST_F(UISetWindowTest, TheTurningSpeedFollowsTheSliderAndIsStoredOnlyByCloseOrOk) {
    Heard heard({static_cast<int>(UIEvent::RefreshRotationSpeed)});
    UISetWindow* window = OpenSettings();
    // Each change of the slider raises its own event: 0.2 and 0.9 within one frame count as two
    // and are not merged, and the last one carries 0.9.
    SliderOf(window)->SetValue(0.2f);
    SliderOf(window)->SetValue(0.9f);
    Frame();
    EXPECT_EQ(heard.seen.size(), 2u);
    EXPECT_FLOAT_EQ(static_cast<float>(heard.seen.back().value), 0.9f);
    Press(window, "Mask");
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UISetWindow)) << "the backdrop does not close";
    // The slider already stands at 0.9 and listeners have been told, but the setting is still
    // absent, because a press on the backdrop neither closes the window nor stores the speed.
    EXPECT_FALSE(Stored(EGameConfig::AutoRotationSpeed));

    Press(window, "Panel/OkBtn");
    EXPECT_FLOAT_EQ(StoredFloat(EGameConfig::AutoRotationSpeed), 0.9f);
    window = OpenSettings();
    EXPECT_FLOAT_EQ(SliderOf(window)->Value(), 0.9f);
    // A different value is used for the second way out, so that the 0.9 stored by OkBtn cannot
    // satisfy the check after Close.
    SliderOf(window)->SetValue(0.3f);
    Press(window, "Panel/Close");
    EXPECT_FLOAT_EQ(StoredFloat(EGameConfig::AutoRotationSpeed), 0.3f);
}

TEST_F(UISetWindowTest, ThePrivacyLinkOpensOnlyAnAbsoluteHttpsAddress) {
    struct Case {
        const char* name;
        const char* text; // none: the row is missing
        bool opened;
    };
    // The refused addresses each break one rule: wrong scheme, no text at all, a space, an empty
    // host between the slashes, or a backtick in the path. A refusal must show in three ways, as
    // no call to the opener, a logged warning and a toast.
    const Case cases[] = {
        {"https", "https://brumbix.example/privacy", true},
        {"http", "http://brumbix.example/privacy", false},
        {"missing", nullptr, false},
        {"with spaces", "https://brumbix.example/privacy policy", false},
        {"no host", "https:///privacy", false},
        {"a command", "https://x.example/`reboot`", false},
        {"another scheme", "file:///etc/passwd", false},
    };
    std::vector<std::string> opened;
    // The opener records the address and reports success. It captures the vector by reference, so
    // the vector is declared outside the loop and emptied for each case.
    Host().Shell().SetOpener([&opened](const std::string& url) -> host::Result<void> {
        opened.push_back(url);
        return {};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // Without clearing, the address row of an earlier case could still be found in the missing
        // case. Row 900700 is loaded again each time because the toast takes its text from it.
        GameEntry::Table().Language().Clear();
        LoadText(
            GameEntry::Table().Language(),
            TableText({LanguageRow(900700, "无法打开", "The link cannot be opened."),
                       c.text != nullptr ? LanguageRow(401019, c.text, c.text) : LanguageRow(1, "", "")}));
        UISetWindow* window = OpenSettings();
        // Counted after the window has opened, so a warning logged during opening is not taken for
        // one about the link.
        const std::size_t warnings = m_Log.Warnings().size();
        Press(window, "Panel/PrivateBtn");
        if (c.opened) {
            EXPECT_EQ(opened, std::vector<std::string>{c.text});
            EXPECT_EQ(m_Log.Warnings().size(), warnings);
            EXPECT_FALSE(UI().IsUIShow(UIInfo::UIToastWindow));
        } else {
            EXPECT_TRUE(opened.empty());
            // This one is an ASSERT because the next line calls back(), which is undefined on an
            // empty list.
            ASSERT_GT(m_Log.Warnings().size(), warnings);
            EXPECT_NE(m_Log.Warnings().back().find("The privacy link is not opened"), std::string::npos);
            auto* toast = Window<UIWindow>(UIInfo::UIToastWindow);
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(Find(toast, "Normal/Text")->GetComponent<host::Text>()->GetText(),
                      "The link cannot be opened.");
        }
        // A toast left open would satisfy the toast check of the next refused address without that
        // address having shown one.
        UI().CloseWindow(UIInfo::UIToastWindow);
        Press(window, "Panel/Close");
    }
}

// The procedures the reset hands over to, recording what the settings looked like when it arrived.
class MainStandIn final : public ProcedureBase {
public:
    // The test starts the procedure manager on this id, so that the reset has a running procedure
    // to leave.
    int Id() const override { return 10400; }
};
class ClearStandIn final : public ProcedureBase {
public:
    int Id() const override { return 10403; }
    // The state is sampled at the moment of entry. Checked after the button press has returned, it
    // could not tell whether the window closed and the backup was written before the clearing or
    // after it.
    void OnEnter(ObjectRef userData) override {
        ProcedureBase::OnEnter(userData);
        entered = true;
        settingsShown = GameEntry::UI().IsUIShow(UIInfo::UISetWindow);
        backupTaken = GameEntry::Setting().HasSetting(ModelManager::BackupKey);
    }
    bool entered = false;
    // Both flags start at the opposite of what the test expects, so they pass only if OnEnter has
    // really run and set them.
    bool settingsShown = true;
    bool backupTaken = false;
};

TEST_F(UISetWindowTest, AResetAsksFirstThenClosesBacksUpAndClearsKeepingTheNewTurningSpeed) {
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    procedures.push_back(std::make_unique<MainStandIn>());
    auto clear = std::make_unique<ClearStandIn>();
    // The raw pointer is taken before ownership moves into the vector and on to the manager. It is
    // used only up to the Shutdown at the end of the test.
    ClearStandIn* clearing = clear.get();
    procedures.push_back(std::move(clear));
    GameEntry::Procedure().Initialize(std::move(procedures));
    GameEntry::Procedure().Start(10400);
    Heard heard({static_cast<int>(UIEvent::ClickSettingReset)});

    UISetWindow* window = OpenSettings();
    SliderOf(window)->SetValue(0.8f);
    Press(window, "Panel/ResetBtn");
    auto* dialog = Window<UIDialogOkAndCancelWindow>(UIInfo::UIDialogOkAndCancelWindow);
    ASSERT_NE(dialog, nullptr);
    // Left cancels and Right, further down, confirms.
    Press(dialog, "Panel/Buttons/Left");
    // One event is heard although the reset was cancelled, so the event by itself does not mean
    // that a reset took place.
    EXPECT_EQ(heard.seen.size(), 1u);
    EXPECT_FALSE(clearing->entered);
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UISetWindow));
    EXPECT_FALSE(Stored(EGameConfig::AutoRotationSpeed)) << "a cancelled reset changes nothing";
    EXPECT_FALSE(GameEntry::Setting().HasSetting(ModelManager::BackupKey));

    Press(window, "Panel/ResetBtn");
    // The first dialog was answered, so the second press on ResetBtn needs its dialog looked up
    // anew.
    dialog = Window<UIDialogOkAndCancelWindow>(UIInfo::UIDialogOkAndCancelWindow);
    ASSERT_NE(dialog, nullptr);
    Press(dialog, "Panel/Buttons/Right");
    EXPECT_TRUE(clearing->entered);
    EXPECT_FALSE(clearing->settingsShown) << "the window closes before the clearing";
    EXPECT_TRUE(clearing->backupTaken);
    // ClearStandIn clears nothing, so 0.8 shows that the slider's value was stored on the way to
    // the reset. After the cancel it was still not stored.
    EXPECT_FLOAT_EQ(StoredFloat(EGameConfig::AutoRotationSpeed), 0.8f);
    GameEntry::Procedure().Shutdown();
}

TEST_F(UISetWindowTest, OpeningNeverSwitchesTheLanguage) {
    struct Case {
        LanguageType current;
        bool english;
        bool chinese;
    };
    // The order matters. Japanese has no toggle of its own and keeps what the case before it left,
    // here Chinese; placed after the English case it would show English instead.
    const Case cases[] = {
        {LanguageType::ChineseTraditional, false, true},
        {LanguageType::Japanese, false, true}, // left as last shown
        {LanguageType::ChineseSimplified, false, true},
        {LanguageType::English, true, false},
    };
    Heard heard({kLanguageChosen, kLanguageEvent});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        SetLanguage(c.current);
        UISetWindow* window = OpenSettings();
        // Traditional Chinese and Japanese are shown with the Chinese toggle on. If setting that
        // toggle counted as a choice, the language would change to Simplified Chinese, as a real
        // flip does in the next test.
        EXPECT_EQ(CurrentLanguage(), c.current);
        EXPECT_EQ(ToggleAt(window, "Panel/LanguageRow/Choices/English")->IsOn(), c.english);
        EXPECT_EQ(ToggleAt(window, "Panel/LanguageRow/Choices/Chinese")->IsOn(), c.chinese);
        Press(window, "Panel/Close");
    }
    EXPECT_TRUE(heard.seen.empty());
    EXPECT_FALSE(Stored(EGameConfig::Language));
}

TEST_F(UISetWindowTest, TheQuickChoiceSwitchesStoresAndReRendersTheOpenWindow) {
    Heard heard({kLanguageChosen, kLanguageEvent});
    UISetWindow* window = OpenSettings();
    ExpectEveryTextIn(window, LanguageType::English);
    Flip(ToggleAt(window, "Panel/LanguageRow/Choices/Chinese"));
    EXPECT_EQ(CurrentLanguage(), LanguageType::ChineseSimplified);
    EXPECT_EQ(SettingManagerExtend::GetInt(Setting(), EGameConfig::Language, -1), 1);
    // The choice is announced first, with 1 for Chinese, and the language change follows it. The
    // comparison covers the order as well as the contents.
    EXPECT_EQ(heard.seen, (std::vector<Heard::Seen>{{kLanguageChosen, 1}, {kLanguageEvent, -1}}));
    EXPECT_FALSE(ToggleAt(window, "Panel/LanguageRow/Choices/English")->IsOn());
    // The window was not closed in between, so its texts must have been rendered again in place.
    ExpectEveryTextIn(window, LanguageType::ChineseSimplified);

    Flip(ToggleAt(window, "Panel/LanguageRow/Choices/English"));
    EXPECT_EQ(CurrentLanguage(), LanguageType::English);
    // English is stored as 0, so the fallback has to be -1 to tell it from a setting that is
    // absent.
    EXPECT_EQ(SettingManagerExtend::GetInt(Setting(), EGameConfig::Language, -1), 0);
    ExpectEveryTextIn(window, LanguageType::English);
}

TEST_F(UISetWindowTest, TheLanguageButtonOpensTheLanguageList) {
    UISetWindow* window = OpenSettings();
    Press(window, "Panel/LanguageRow/LanguageBtn");
    Frame();
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UILanguageWindow));
    // The list opens on top of the settings, which must stay open beneath it.
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UISetWindow));
}

} // namespace
} // namespace brumbix::test
