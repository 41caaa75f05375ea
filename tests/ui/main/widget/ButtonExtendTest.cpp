/*
 * Presses buttons that carry ButtonExtend and checks what comes out: a click reported to the
 * target window, a sound request and a vibration. The fixture builds one window with three
 * differently configured buttons, then steps one fixed step so that the extensions start and hook
 * their buttons. Time passes only through Step, so the tests place a second press exactly inside
 * or outside the guard that follows a click. Results are read from the window's click list, the
 * loader's requests and the recorded vibrations.
 */
#include "ui/main/widget/ButtonExtend.h"

#include "WidgetFixture.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIModule.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/ui/Button.h"

#include <gtest/gtest.h>

namespace brumbix::test {

// A window that lists the names of the buttons it hears.
class ButtonTestWindow : public UIWindow, public IPointClick {
public:
    // Keeps the name, not the object, so a test can compare the list with plain strings and also
    // sees the order of clicks.
    void OnClick(host::GameObject* clicked) override { clicks.push_back(clicked->Name()); }
    std::vector<std::string> clicks;
};
// kWindow names its logic by the string Game.UI.ButtonTestWindow; the registration is what lets a
// class be found from such a name.
BRUMBIX_REGISTER_UI(ButtonTestWindow);

namespace {

// Ok takes the defaults and targets its parent, the window, through "..". Quiet has the same
// target but turns sound and vibration off and points its red dot at a sibling. Alone has no
// target, so it has nobody to report to.
constexpr const char* kWindow = R"({
  "name": "W", "rect": { "stretch": true },
  "components": [ { "type": "VexelWindow", "moduleName": "Game.UI.ButtonTestWindow" } ],
  "children": [
    { "name": "Ok", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" },
        { "type": "ButtonExtend", "target": ".." } ],
      "children": [ { "name": "RedDot", "rect": {} } ] },
    { "name": "Quiet", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" },
        { "type": "ButtonExtend", "target": "..", "clickSound": 0, "vibrate": false, "redDot": 2,
          "redDotObj": "../Ok" } ] },
    { "name": "Alone", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" },
        { "type": "ButtonExtend" } ] }
  ]
})";

class ButtonExtendTest : public WidgetFixture {
protected:
    // The fixture's own SetUp has to come first, since Instantiate and Step work on what it
    // prepares. The cast to ButtonTestWindow is unchecked and holds only while kWindow names that
    // class as its module; a null module stays null through the cast and is caught by the
    // assertion.
    void SetUp() override {
        WidgetFixture::SetUp();
        window = Instantiate(kWindow);
        ASSERT_NE(window, nullptr);
        logic = static_cast<ButtonTestWindow*>(window->GetComponent<VexelWindow>()->UIModuleInstance());
        ASSERT_NE(logic, nullptr);
        Step(ButtonExtend::kFixedStep); // starts the extensions
    }
    // Presses the Button component directly, with no pointer or layout involved. The name must
    // exist in the window, because the result of Find is not checked.
    void Press(const char* name) { window->Find(name)->GetComponent<host::Button>()->Press(); }
    ButtonExtend& Extend(const char* name) { return *window->Find(name)->GetComponent<ButtonExtend>(); }

    host::GameObject* window = nullptr;
    ButtonTestWindow* logic = nullptr;
};

TEST_F(ButtonExtendTest, AClickSoundsOnTheInterfaceGroupReportsAndVibrates) {
    Press("Ok");
    EXPECT_EQ(logic->clicks, std::vector<std::string>{"Ok"});
    ASSERT_EQ(SoundPaths(), std::vector<std::string>{"Sound/ButtonClick.wav"});
    // Id 1 belongs to the sound that this single press requested.
    const LoadSoundAsset* sound = GameEntry::Sound().GetSoundParam(1);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GroupName(), "UISound");
    // Played without the row's volume and priority.
    EXPECT_FLOAT_EQ(sound->SoundParams()->VolumeInSoundGroup(), 1.0f);
    EXPECT_EQ(sound->SoundParams()->Priority(), 0);
    EXPECT_EQ(m_Vibration.vibrations, (std::vector<std::pair<int, int>>{{100, 255}}));
    // Ok sets no redDotObj and gets its child named RedDot. Quiet's "../Ok" is a path that starts
    // at Quiet itself, so it leads to the sibling.
    EXPECT_EQ(Extend("Ok").RedDotObj(), window->Find("Ok/RedDot"));
    EXPECT_EQ(Extend("Quiet").RedDotObj(), window->Find("Ok"));
    EXPECT_EQ(Extend("Quiet").RedDot(), RedDotDefine::Task);
}

// The second tap comes that many fixed steps after the first: a double press is one click.
TEST_F(ButtonExtendTest, TheGuardTakesOneClickOfADoublePress) {
    // With 0 or 1 steps between the presses the second one falls inside the guard and is dropped;
    // from 2 steps on it counts. Sounds and vibrations must match the click count, so a dropped
    // press is silent too.
    const struct {
        int steps;
        std::size_t clicks;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        logic->clicks.clear();
        m_Loader->requests.clear();
        m_Vibration.vibrations.clear();
        Press("Ok");
        for (int i = 0; i < c.steps; ++i) {
            Step(ButtonExtend::kFixedStep);
        }
        Press("Ok");
        EXPECT_EQ(logic->clicks.size(), c.clicks);
        EXPECT_EQ(m_Loader->requests.size(), c.clicks);
        EXPECT_EQ(m_Vibration.vibrations.size(), c.clicks);
        // Let the guard run out before the next case.
        for (int i = 0; i < ButtonExtend::kGuardSteps; ++i) {
            // Without this wait the first press of the next case could fall into the guard left by
            // the last press of this one.
            Step(ButtonExtend::kFixedStep);
        }
    }
    // A long frame counts all the steps it holds.
    logic->clicks.clear();
    Press("Ok");
    // One frame of 2.5 steps holds two whole steps, which is enough to end the guard, just as in
    // the case of 2 above.
    Step(ButtonExtend::kFixedStep * 2.5f);
    Press("Ok");
    EXPECT_EQ(logic->clicks.size(), 2u);
}

// The guard held a button for 0.2 s, so a player tapping the produce button was paid at most 5 a second.
TEST_F(ButtonExtendTest, TenTapsATenthOfASecondApartAreTenClicks) {
    // Five frames of 0.02 s make the 0.1 s between taps. The guard has to be over by then, or the
    // count would fall below ten.
    for (int tap = 0; tap < 10; ++tap) {
        Press("Ok");
        for (int frame = 0; frame < 5; ++frame) {
            Step(0.02f);
        }
    }
    EXPECT_EQ(logic->clicks.size(), 10u);
}

TEST_F(ButtonExtendTest, VibrationFollowsTheSettingAndTheButtonsOwnSwitch) {
    // The player's setting switches off the vibration alone; the click and its sound still come
    // through.
    SettingManagerExtend::SetBool(GameEntry::Setting(), EGameConfig::Vibra, false);
    Press("Ok");
    EXPECT_EQ(logic->clicks.size(), 1u);
    EXPECT_EQ(m_Loader->requests.size(), 1u);
    EXPECT_TRUE(m_Vibration.vibrations.empty());

    SettingManagerExtend::SetBool(GameEntry::Setting(), EGameConfig::Vibra, true);
    // No time has passed since Ok was pressed, yet Quiet's click is heard: the guard belongs to
    // the single button. Vibration is on again in the settings here, so the empty list comes from
    // Quiet's own "vibrate": false.
    Press("Quiet");
    EXPECT_EQ(logic->clicks, (std::vector<std::string>{"Ok", "Quiet"}));
    EXPECT_EQ(m_Loader->requests.size(), 1u) << "sound 0 plays nothing";
    EXPECT_TRUE(m_Vibration.vibrations.empty());
}

TEST_F(ButtonExtendTest, GuideCallbackIsAClickAndReenablingLiftsTheGuard) {
    // The guide's call takes the same way as a press: the window hears it and the guard starts,
    // which NoClick shows.
    Extend("Ok").GuideCallback();
    EXPECT_EQ(logic->clicks, std::vector<std::string>{"Ok"});
    EXPECT_TRUE(Extend("Ok").NoClick());
    // A window closed and opened again within the guard takes a click at once.
    window->SetActive(false);
    // No step is run between the two clicks, so it is the disabling and enabling, not time, that
    // lifts the guard.
    window->SetActive(true);
    Press("Ok");
    EXPECT_EQ(logic->clicks.size(), 2u);
}

TEST_F(ButtonExtendTest, WithoutATargetItOnlySoundsAndBindSetsOne) {
    // A missing target is no failure: the click sounds, nobody is told, and EventHandler stays
    // null.
    Press("Alone");
    EXPECT_TRUE(logic->clicks.empty());
    EXPECT_EQ(m_Loader->requests.size(), 1u);
    EXPECT_EQ(Extend("Alone").EventHandler(), nullptr);

    ButtonExtend::Bind(*window->Find("Alone"), window->GetComponent<VexelWindow>());
    for (int i = 0; i < ButtonExtend::kGuardSteps; ++i) {
        // The press above started Alone's guard. It must run out first, or the next press would be
        // dropped and Bind would seem to have had no effect.
        Step(ButtonExtend::kFixedStep);
    }
    Press("Alone");
    EXPECT_EQ(logic->clicks, std::vector<std::string>{"Alone"});

    // Bind on a bare button adds the extension, which hooks the button when it starts.
    host::GameObject& extra = window->CreateChild("Extra", host::TransformKind::Rect);
    extra.AddComponent<host::Button>();
    ButtonExtend::Bind(extra, window->GetComponent<VexelWindow>());
    Step(ButtonExtend::kFixedStep);
    extra.GetComponent<host::Button>()->Press();
    EXPECT_EQ(logic->clicks, (std::vector<std::string>{"Alone", "Extra"}));
}

TEST_F(ButtonExtendTest, ACopyReportsToTheCopiedWindow) {
    // The ".." target has to lead to the copy's own window. If it still led to the original, the
    // click would land in logic instead of copyLogic.
    host::GameObject* copy = Host().SceneWorld().Instantiate(*window, nullptr);
    auto* copyLogic = static_cast<ButtonTestWindow*>(copy->GetComponent<VexelWindow>()->UIModuleInstance());
    // The copied extensions have not started yet; without this step the press would find no hook
    // on the button.
    Step(ButtonExtend::kFixedStep);
    copy->Find("Ok")->GetComponent<host::Button>()->Press();
    EXPECT_TRUE(logic->clicks.empty());
    EXPECT_EQ(copyLogic->clicks, std::vector<std::string>{"Ok"});
}

// A redDot of 1, the misspelled key clickSond and a number where vibrate takes a boolean each make
// the whole template fail to load, instead of being skipped in favour of a default.
TEST_F(ButtonExtendTest, BadSettingsDoNotLoad) {
    for (const char* extend :
         {R"({"type": "ButtonExtend", "redDot": 1})", R"({"type": "ButtonExtend", "clickSond": 16})",
          R"({"type": "ButtonExtend", "vibrate": 1})"}) {
        const std::string json = std::string(R"({"name": "B", "components": [)") + extend + "]}";
        EXPECT_FALSE(host::LoadTemplate("bad", json)) << extend;
    }
}

} // namespace
} // namespace brumbix::test
