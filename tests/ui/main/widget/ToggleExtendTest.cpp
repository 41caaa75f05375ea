/*
 * Builds one window with three toggles from JSON, two in a shared group and one on its own, and
 * checks what the extension on each toggle does when it starts and when its value changes. SetUp
 * instantiates the window and runs one frame; a test then flips a toggle through SetIsOn or
 * GuideCallback. The results are read from three places: the selections the window module logged,
 * the objects and colours ExpectShows looks at, and the sound requests the fixture's loader kept.
 */
#include "ui/main/widget/ToggleExtend.h"

#include "WidgetFixture.h"
#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/UIModule.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

#include <gtest/gtest.h>

namespace brumbix::test {

// A window that lists the selections it hears as "<toggle> on|off".
class ToggleTestWindow : public UIWindow, public IPointSelect {
public:
    void OnSelect(host::GameObject* toggled, bool value) override {
        // Appending keeps the order and any repeats, so a test comparing the whole list also
        // proves that no extra call came.
        selections.push_back(toggled->Name() + (value ? " on" : " off"));
    }
    std::vector<std::string> selections;
};
// The template in SetUp names this class by the string "ToggleTestWindow", so a rename has to
// change both.
BRUMBIX_REGISTER_UI(ToggleTestWindow);

namespace {

// Makes the JSON of one toggle. Both "target" and a non-empty group are paths starting from the
// toggle itself: ".." is the window that hosts the module, "../Group" its sibling. The click sound
// 25 is the MainToggle row of WidgetFixture's Sound table, and the two label colours are the white
// and red that ExpectShows expects.
std::string Tab(const char* name, bool on, const char* group) {
    return std::string(R"({ "name": ")") + name + R"(", "rect": {}, "components": [ { "type": "Image" },
        { "type": "Toggle", "isOn": )" +
           (on ? "true" : "false") + R"(, "group": ")" + group + R"(" },
        { "type": "ToggleExtend", "target": "..", "clickSound": 25, "selectedObj": "Sel",
          "textColors": [ { "text": "Label", "normal": "#FFFFFF", "selected": "#FF0000" } ],
          "gos": [ { "on": "On", "off": "Off" } ] } ],
      "children": [ { "name": "Label", "rect": {}, "components": [ { "type": "Text" } ] },
                    { "name": "Sel" }, { "name": "On" }, { "name": "Off" } ] })";
}

class ToggleExtendTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        window = Instantiate(R"({ "name": "W", "rect": { "stretch": true },
          "components": [ { "type": "VexelWindow", "moduleName": "ToggleTestWindow" } ],
          "children": [ { "name": "Group", "components": [ { "type": "ToggleGroup" } ] }, )" +
                             Tab("TabA", true, "../Group") + ", " + Tab("TabB", false, "../Group") + ", " +
                             Tab("Free", false, "") + "]}");
        ASSERT_NE(window, nullptr);
        // The cast is unchecked and relies on the template's moduleName being this very class.
        logic = static_cast<ToggleTestWindow*>(window->GetComponent<VexelWindow>()->UIModuleInstance());
        // The start test looks at the toggles without changing any, so what they show by default
        // has to be in place after this one frame.
        Step(0.02f);
    }
    host::Toggle& ToggleOf(const std::string& name) {
        return *window->Find(name)->GetComponent<host::Toggle>();
    }
    // What the toggle's extension shows: label colour, selected mark, on and off objects.
    void ExpectShows(const std::string& name, bool on) {
        SCOPED_TRACE(name);
        // The name must be one of the window's toggles, since the result is used without a null
        // check.
        host::GameObject* tab = window->Find(name);
        EXPECT_EQ(tab->Find("Label")->GetComponent<host::Text>()->GetColor(),
                  on ? host::Color(1, 0, 0) : host::Color(1, 1, 1));
        EXPECT_EQ(tab->Find("Sel")->ActiveSelf(), on);
        EXPECT_EQ(tab->Find("On")->ActiveSelf(), on);
        EXPECT_EQ(tab->Find("Off")->ActiveSelf(), !on);
    }

    host::GameObject* window = nullptr;
    ToggleTestWindow* logic = nullptr;
};

TEST_F(ToggleExtendTest, StartShowsEachToggleAsItIs) {
    ExpectShows("TabA", true);
    ExpectShows("TabB", false);
    ExpectShows("Free", false);
    // TabA starts on, yet its initial state is neither reported to the window nor sounded; only
    // later changes are.
    EXPECT_TRUE(logic->selections.empty());
    EXPECT_TRUE(m_Loader->requests.empty());
}

TEST_F(ToggleExtendTest, InAGroupOnlyTheNewSelectionReportsAndLocks) {
    ToggleOf("TabB").SetIsOn(true);
    // Selecting TabB also turns TabA off, but the log has no "TabA off": inside a group the toggle
    // that loses the selection stays silent.
    EXPECT_EQ(logic->selections, std::vector<std::string>{"TabB on"});
    ExpectShows("TabA", false);
    ExpectShows("TabB", true);
    EXPECT_TRUE(ToggleOf("TabA").Interactable());
    // The selected toggle of a group stops taking input and the one it replaced takes it again.
    EXPECT_FALSE(ToggleOf("TabB").Interactable());
    // One sound, the table row's own group, volume and priority.
    ASSERT_EQ(SoundPaths(), std::vector<std::string>{"Sound/MainToggle.wav"});
    const LoadSoundAsset* sound = GameEntry::Sound().GetSoundParam(1);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GroupName(), "Sound");
    EXPECT_FLOAT_EQ(sound->SoundParams()->VolumeInSoundGroup(), 0.6f);
    EXPECT_EQ(sound->SoundParams()->Priority(), 3);

    // The tutorial selects the way a tap does.
    window->Find("TabA")->GetComponent<ToggleExtend>()->GuideCallback();
    EXPECT_EQ(logic->selections, (std::vector<std::string>{"TabB on", "TabA on"}));
    EXPECT_FALSE(ToggleOf("TabA").Interactable());
    EXPECT_TRUE(ToggleOf("TabB").Interactable());
}

TEST_F(ToggleExtendTest, OutsideAGroupBothDirectionsReportAndOnlyOnSounds) {
    ToggleOf("Free").SetIsOn(true);
    ExpectShows("Free", true);
    ToggleOf("Free").SetIsOn(false);
    ExpectShows("Free", false);
    EXPECT_EQ(logic->selections, (std::vector<std::string>{"Free on", "Free off"}));
    // Two changes but one request: switching on asks for the click sound, switching off does not.
    EXPECT_EQ(m_Loader->requests.size(), 1u);
    EXPECT_TRUE(ToggleOf("Free").Interactable());
}

} // namespace
} // namespace brumbix::test
