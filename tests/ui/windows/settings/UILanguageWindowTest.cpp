/*
 * Checks the language list: its rows and labels, which row is marked on opening, and what choosing
 * a row does. Tests turn the row toggles and then compare the current language, the stored
 * setting, the recorded events and the texts of the open windows. Marking a row on opening must
 * stay silent, while a player's choice raises two events in a fixed order.
 */
#include "ui/windows/settings/UILanguageWindow.h"

#include "SettingsWindowFixture.h"
#include "game/state/event/BaseEvent.h"
#include "game/state/event/UIEvent.h"
#include "ui/windows/settings/UISetWindow.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// Held as plain ints because the listener takes and compares event ids as int.
constexpr int kLanguageChosen = static_cast<int>(UIEvent::ClickSettingChangeLanguage);
constexpr int kLanguageEvent = static_cast<int>(BaseEvent::Language);

class UILanguageWindowTest : public SettingsWindowFixture {
protected:
    UILanguageWindow* OpenList() { return Open<UILanguageWindow>(UIInfo::UILanguageWindow); }
    // The rows' toggles that are on.
    static std::vector<LanguageType> RowsOn(const UILanguageWindow& window) {
        std::vector<LanguageType> on;
        for (const LanguageType language : UILanguageWindow::kLanguages) {
            const host::Toggle* row = window.RowOf(language);
            if (row != nullptr && row->IsOn()) {
                on.push_back(language);
            }
        }
        return on;
    }
};

TEST_F(UILanguageWindowTest, TwelveRowsInTheirOrderEachLabelledInItsOwnLanguage) {
    UILanguageWindow* window = OpenList();
    ASSERT_NE(window, nullptr);
    host::GameObject* content = Find(window, "Panel/Sv/Viewport/Content");
    EXPECT_FALSE(Find(window, "Panel/Sv/Viewport/Content/Lan00")->ActiveSelf()) << "the template is hidden";
    std::vector<std::string> labels;
    // Passing false leaves out the hidden template row, which would otherwise add a thirteenth
    // label.
    for (const host::Toggle* toggle : content->GetComponentsInChildren<host::Toggle>(false)) {
        labels.push_back(toggle->GetGameObject().GetComponentInChildren<host::Text>()->GetText());
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"简体中文", "繁體中文", "English", "日本語", "한국어", "Deutsch",
                                        "Français", "Русский", "Español (España)", "Español (Latinoamérica)",
                                        "Português (Brasil)", "Português (Portugal)"}));
}

TEST_F(UILanguageWindowTest, OpeningMarksTheCurrentLanguageWithoutChoosingIt) {
    // Listens from before the first opening until the end, so an event raised by marking a row in
    // either opening would be caught.
    Heard heard({kLanguageChosen, kLanguageEvent});
    UILanguageWindow* window = OpenList();
    EXPECT_EQ(RowsOn(*window), std::vector<LanguageType>{LanguageType::English});
    UI().CloseWindowInstance(window);
    Frame();

    // Italian has no row in the list, so nothing new can be marked and the English mark stays. The
    // current language must remain Italian, which shows that the old mark was not applied as a
    // choice.
    SetLanguage(LanguageType::Italian);
    window = OpenList();
    EXPECT_EQ(RowsOn(*window), std::vector<LanguageType>{LanguageType::English}) << "as it was last shown";
    EXPECT_EQ(CurrentLanguage(), LanguageType::Italian);
    EXPECT_TRUE(heard.seen.empty());
    EXPECT_FALSE(Stored(EGameConfig::Language));
}

TEST_F(UILanguageWindowTest, EachChoiceSwitchesStoresAndReRendersEveryOpenWindow) {
    // Opened first so that a second window is on screen during the choices and has to change its
    // texts too.
    UISetWindow* settings = Open<UISetWindow>(UIInfo::UISetWindow);
    UILanguageWindow* window = OpenList();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(window, nullptr);
    for (const LanguageType language : UILanguageWindow::kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        // A new listener for each language keeps the expected list down to the two events of one
        // choice.
        Heard heard({kLanguageChosen, kLanguageEvent});
        host::Toggle* row = window->RowOf(language);
        ASSERT_NE(row, nullptr);
        // Flipping a row that is already on would turn it off, which is not a choice.
        if (row->IsOn()) {
            continue; // English, already chosen
        }
        Flip(row);
        EXPECT_EQ(CurrentLanguage(), language);
        // The default of -1 stands for a missing entry, so an unsaved choice fails here instead of
        // passing by chance.
        EXPECT_EQ(SettingManagerExtend::GetInt(Setting(), EGameConfig::Language, -1),
                  static_cast<int>(language));
        // The choice comes first, with the language as its number, and the language event follows;
        // its -1 means that it carried no payload the listener reads.
        EXPECT_EQ(heard.seen, (std::vector<Heard::Seen>{{kLanguageChosen, static_cast<double>(language)},
                                                        {kLanguageEvent, -1}}));
        // Turning one row on must have turned the previous one off.
        EXPECT_EQ(RowsOn(*window), std::vector<LanguageType>{language});
        ExpectEveryTextIn(window, language);
        ExpectEveryTextIn(settings, language);
    }
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UILanguageWindow)) << "the window stays open";
    Press(window, "Panel/Close");
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UILanguageWindow));
}

TEST_F(UILanguageWindowTest, ARowTurnedOnWhileHiddenChoosesNothing) {
    UILanguageWindow* window = OpenList();
    // Fetched while the window is open and used after it has closed, so the row has to outlive the
    // closing.
    host::Toggle* german = window->RowOf(LanguageType::German);
    Press(window, "Mask");
    EXPECT_TRUE(UI().IsUIShow(UIInfo::UILanguageWindow)) << "the backdrop does nothing";
    UI().CloseWindowInstance(window);
    Frame();
    // Set directly, with no frame run, as code and not the player would do it. The closed window
    // must not take this for a choice, so neither the language nor the stored setting may change.
    german->SetIsOn(true);
    EXPECT_EQ(CurrentLanguage(), LanguageType::English);
    EXPECT_FALSE(Stored(EGameConfig::Language));
}

} // namespace
} // namespace brumbix::test
