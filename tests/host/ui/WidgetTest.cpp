/*
 * Drives the widgets as game code and the player would and checks their state, their reports and
 * the objects they steer. The fixture tests build a widget under a fresh canvas, record its change
 * events in a vector, then set values, run frames or send pointer events. The recorded events
 * matter as much as the final values, since they show the order of reports and that unchanged
 * values stay silent. The last test needs no world: it loads templates from JSON text and checks
 * the values read or the error given.
 */
#include "UiFixture.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/TemplateLoader.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"

#include <cmath>
#include <vector>

namespace brumbix::host::test {
namespace {

class WidgetTest : public UiFixture {
protected:
    // Runs before each test body, so every test starts with an empty canvas of its own.
    void SetUp() override { m_Canvas = &MakeCanvas(); }

    // The trace is held by reference and must outlive every report of the toggle. The name is
    // copied into the handler, because callers pass literals whose temporary string is gone once
    // this call returns.
    Toggle& MakeToggle(GameObject& parent, const std::string& name, std::vector<std::string>& trace) {
        GameObject& object = MakeBox(parent, name, {}, {100, 100});
        object.AddComponent<Image>();
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.OnValueChanged().Add(
            [&trace, name](bool on) { trace.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }

    GameObject* m_Canvas = nullptr;
};

TEST_F(WidgetTest, AToggleGroupKeepsOneOnAndEveryChangeIsReported) {
    std::vector<std::string> trace;
    GameObject& tabs = MakeBox(*m_Canvas, "Tabs", {}, {400, 100});
    auto& group = tabs.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle(tabs, "A", trace);
    Toggle& b = MakeToggle(tabs, "B", trace);
    Toggle& c = MakeToggle(tabs, "C", trace);
    for (Toggle* t : {&a, &b, &c}) {
        t->SetGroup(&group);
    }
    a.SetIsOn(true);
    b.SetIsOn(true); // from code, as a tap would
    // Turning b on turns a off first, so a listener hears of the old choice ending before the new
    // one begins.
    EXPECT_EQ(trace, (std::vector<std::string>{"A on", "A off", "B on"}));
    // The one that is on stays on: a group without switching off keeps one.
    trace.clear();
    b.SetIsOn(false);
    EXPECT_TRUE(b.IsOn());
    EXPECT_TRUE(trace.empty());
    group.SetAllowSwitchOff(true);
    b.SetIsOn(false);
    // With switching off allowed, the same call that was refused above now leaves the group with
    // none on.
    EXPECT_FALSE(group.AnyTogglesOn());
    // Without notice, and leaving the group: no report, and others no longer turn it off.
    c.SetIsOnWithoutNotify(true);
    c.SetGroup(nullptr);
    a.SetIsOn(true);
    EXPECT_TRUE(c.IsOn());
    // The trace was cleared before b was switched off, so these are all the reports since; c
    // appears nowhere in it.
    EXPECT_EQ(trace, (std::vector<std::string>{"B off", "A on"}));
    // An inactive toggle is no member: turning another on leaves it be.
    c.SetGroup(&group);
    // The toggle that joins wins over the one already on, just as if it had been turned on inside
    // the group.
    EXPECT_FALSE(a.IsOn()); // c joined while on
    c.GetGameObject().SetActive(false);
    a.SetIsOn(true);
    EXPECT_TRUE(c.IsOn());
    // c still says it is on, but the list leaves it out while its object is inactive.
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&a}));
}

TEST_F(WidgetTest, ASliderClampsItsValueAndDrivesItsFill) {
    GameObject& object = MakeBox(*m_Canvas, "Bar", {}, {400, 40});
    // Anchored to the full bar with no size of its own, so the anchors the slider sets are exactly
    // the edges of the fill.
    GameObject& fill = MakeRect(object, "Fill", {0, 0}, {1, 1}, {}, {});
    auto& slider = object.AddComponent<Slider>();
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.OnValueChanged().Add([&values](float v) { values.push_back(v); });
    struct ValueCase {
        float set;
        float value;
    };
    // The order matters, as a value equal to the one before would not be reported. NaN comes after
    // 0.4 so that its fall to the minimum, 0, shows up as a change; comparisons with NaN are
    // false, so a plain clamp could let it through.
    for (const ValueCase& c :
         {ValueCase{1.7f, 1.0f}, ValueCase{-0.2f, 0.0f}, ValueCase{0.4f, 0.4f}, ValueCase{NAN, 0.0f}}) {
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.set;
    }
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.0f, 0.4f, 0.0f}));
    slider.SetValue(0.0f); // no change, no report
    EXPECT_EQ(values.size(), 4u);
    // A range with whole numbers: the fill reaches the value's share of the range.
    slider.SetMaxValue(5.0f);
    slider.SetWholeNumbers(true);
    slider.SetValue(2.4f);
    // 2.4 rounds to 2, and 2 of a range of 0 to 5 is 0.4, the right edge of the fill.
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    EXPECT_FLOAT_EQ(fill.GetRectTransform()->AnchorMax().x, 0.4f);
    slider.SetDirection(SliderDirection::RightToLeft);
    // The same share of 0.4 now grows from the right edge, so the fill spans 1 - 0.4 = 0.6 to 1.
    EXPECT_FLOAT_EQ(fill.GetRectTransform()->AnchorMin().x, 0.6f);
    EXPECT_FLOAT_EQ(fill.GetRectTransform()->AnchorMax().x, 1.0f);
    // Shrinking the range keeps the value inside it.
    slider.SetMaxValue(1.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

TEST_F(WidgetTest, AScrollViewSpringsBackAndGlidesToAStop) {
    GameObject& view = MakeBox(*m_Canvas, "View", {}, {400, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    // The content hangs from the view's top and is 1200 tall in a view of 400, which leaves 800 to
    // scroll. Its anchored y runs from 0 at the top to 800 at the bottom.
    GameObject& content = MakeRect(view, "Content", {0, 1}, {1, 1}, {}, {0, 1200}, {0.5f, 1});
    scroll.SetContent(&content);
    RectTransform& rect = *content.GetRectTransform();
    m_Ui.Layout();
    EXPECT_EQ(scroll.NormalizedPosition().y, 1.0f); // at the top
    // Pulled 100 past the top: within a second it springs back.
    rect.SetAnchoredPosition({0, -100});
    // 45 frames of the fixture's default 1/45 second step make one second.
    for (int i = 0; i < 45; ++i) {
        Frame();
    }
    EXPECT_NEAR(rect.AnchoredPosition().y, 0.0f, 0.5f);
    // Let go at speed inside the bounds: it glides on, slows, and stops.
    scroll.SetVelocity({0, 400});
    Frame();
    const float afterOne = rect.AnchoredPosition().y;
    EXPECT_GT(afterOne, 0.0f);
    for (int i = 0; i < 45 * 6; ++i) {
        Frame();
    }
    // Compared exactly: the speed has to end at zero, not just become very small.
    EXPECT_EQ(scroll.Velocity().y, 0.0f);
    const float rest = rect.AnchoredPosition().y;
    EXPECT_GT(rest, afterOne);
    // Resting short of 800 shows that the glide ran out by itself and was not stopped by the
    // bottom end.
    EXPECT_LT(rest, 800.0f);
    // A position from 0 (bottom) to 1 (top) moves the content across its room.
    scroll.SetNormalizedPosition({0, 0});
    // The anchored y is (1 - position) x 800, so 0 gives 800 and 0.5 gives 400.
    EXPECT_NEAR(rect.AnchoredPosition().y, 800.0f, 0.01f);
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(rect.AnchoredPosition().y, 400.0f, 0.01f);
}

TEST_F(WidgetTest, ADropdownListsItsOptionsAndReportsTheChoice) {
    GameObject& drop = MakeBox(*m_Canvas, "Quality", {}, {400, 80});
    drop.AddComponent<Image>();
    GameObject& caption = MakeRect(drop, "Label", {0, 0}, {1, 1}, {}, {});
    caption.AddComponent<Text>();
    // The list is 300 tall with its centre 150 below the dropdown's bottom edge, so its top
    // touches that edge. The item, 80 tall and centred 40 down, fits flush under the list's top in
    // the same way.
    GameObject& list = MakeRect(drop, "Template", {0, 0}, {1, 0}, {0, -150}, {0, 300});
    GameObject& item = MakeRect(list, "Item", {0, 1}, {1, 1}, {0, -40}, {0, 80});
    item.AddComponent<Image>();
    item.AddComponent<Button>();
    MakeRect(item, "ItemLabel", {0, 0}, {1, 1}, {}, {}).AddComponent<Text>();
    list.SetActive(false);
    // Added after its children, so the paths in the settings below name objects that already
    // exist.
    auto& dropdown = drop.AddComponent<Dropdown>();
    // Set up as a template would be: paths from the dropdown.
    const nlohmann::json json{
        {"captionText", "Label"}, {"template", "Template"}, {"options", {"Low", "Medium", "High"}}};
    ComponentSettings settings(json, "Quality");
    dropdown.ReadSettings(settings);
    ASSERT_TRUE(settings.Ok()) << settings.Error();
    std::vector<int> chosen;
    dropdown.OnValueChanged().Add([&chosen](int v) { chosen.push_back(v); });
    dropdown.RefreshShownValue();
    EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "Low");
    // CentreOf does not refresh the layout itself, unlike Screen, so the rectangles must be placed
    // before the tap.
    m_Ui.Layout();
    m_Ui.Input().PointerDown(0, CentreOf(drop));
    m_Ui.Input().PointerUp(0, CentreOf(drop));
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_TRUE(list.ActiveInHierarchy());
    // Three copies of the item after the hidden original, each labelled.
    ASSERT_EQ(list.ChildCount(), 4u);
    EXPECT_FALSE(item.ActiveSelf());
    // Child 0 is the hidden original, so child 3 is the copy for option 2, "High".
    GameObject& third = *list.GetChild(3);
    EXPECT_EQ(third.GetComponentInChildren<Text>()->GetText(), "High");
    third.GetComponent<Button>()->Press();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_FALSE(list.ActiveSelf());
    // One report in all, with the option's index: neither the first refresh nor opening the list
    // counted as a choice.
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "High");
    // Opened again, a tap outside the list closes it and chooses nothing.
    dropdown.Show();
    // Gives the reopened list a full update and layout before the tap is aimed.
    Frame();
    // Canvas units from the top-left corner, far from the dropdown and its list in the middle of
    // the screen.
    m_Ui.Input().PointerDown(0, Screen(10, 10));
    m_Ui.Input().PointerUp(0, Screen(10, 10));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(WidgetTest, ImagesTakeTheirSpriteSizeOnRequest) {
    auto texture = UiTexture::Blank(64, 64);
    // The sprite covers only 48 x 32 of the 64 x 64 texture, so taking the texture's size by
    // mistake would show.
    auto sprite = std::make_shared<UiSprite>(UiSprite{"icon", texture, {0, 0, 48, 32}, {}});
    GameObject& icon = MakeRect(*m_Canvas, "Icon", {0, 0}, {1, 1}, {}, {});
    auto& image = icon.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
    EXPECT_EQ(icon.GetRectTransform()->SizeDelta(), (Vector2{48, 32}));
    // The icon was stretched over its parent. The anchors have to meet in a point, or the sprite's
    // size would be added to the parent's instead of being the size.
    EXPECT_EQ(icon.GetRectTransform()->AnchorMax(), icon.GetRectTransform()->AnchorMin());
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

// Widgets come from templates with their settings; a misspelt or wrong setting stops the load.
TEST(WidgetTemplateTest, WidgetsLoadFromTemplatesAndRefuseBadSettings) {
    constexpr const char* kGood = R"({
      "name": "Window", "rect": {"stretch": true},
      "components": [{"type": "Canvas", "sortingOrder": 5, "overrideSorting": true}],
      "children": [
        {"name": "Title", "rect": {}, "components": [
          {"type": "Text", "text": "<color=#FF0000>金币</color> 12", "fontSize": 40, "alignment": "middleCenter",
           "color": "#FFEEDDCC", "bestFit": true, "minSize": 20, "maxSize": 60}]},
        {"name": "Ok", "rect": {}, "components": [
          {"type": "Image", "atlas": "Atlas/UI.spriteatlas", "sprite": "button_green", "imageType": "sliced"},
          {"type": "Button", "colors": {"pressed": [0.5, 0.5, 0.5]}}]}
      ]})";
    TemplateLoad good = LoadTemplate("Window", kGood);
    // Stops the test here on a failed load, since the lines below reach into the loaded template.
    ASSERT_TRUE(good) << good.error();
    const GameObject& root = good.value()->Root();
    EXPECT_EQ(root.GetComponent<Canvas>()->SortingOrder(), 5);
    const Text* title = root.Find("Title")->GetComponent<Text>();
    // The colour tags are markup and drop out of the visible text; only the words between them
    // remain.
    EXPECT_EQ(title->VisibleText(), "金币 12");
    EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(title->GetColor(), Color::FromRgba(0xFFEEDDCC));
    // A colour given as three numbers gets an alpha of 1.
    EXPECT_EQ(root.Find("Ok")->GetComponent<Button>()->Colors().pressed, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    struct BadCase {
        const char* component;
        const char* error;
    };
    // Each error is only a fragment to look for, so the wording around it may change. The first
    // case differs from the valid "fontSize" in one capital letter: keys are matched by case.
    for (const BadCase& c :
         {BadCase{R"({"type": "Text", "fontsize": 40})", "unknown key \"fontsize\""},
          BadCase{R"({"type": "Text", "alignment": "centre"})", "\"alignment\" must be one of"},
          BadCase{R"({"type": "Image", "color": "#12345"})", "\"color\" must be a colour"},
          BadCase{R"({"type": "Image", "sprite": "coin"})", "\"sprite\" needs an \"atlas\""},
          BadCase{R"({"type": "Slider", "minValue": 2, "maxValue": 1})", "\"maxValue\""},
          BadCase{R"({"type": "ScrollRect"})", "\"content\" names no object"},
          BadCase{R"({"type": "EventTrigger", "entries": [{"event": "tap"}]})", "\"event\""}}) {
        // The object around the component stays plain and the same for each case, so the
        // component's settings are the one thing that varies.
        const std::string text =
            std::string(R"({"name": "W", "rect": {}, "components": [)") + c.component + "]}";
        TemplateLoad bad = LoadTemplate("W", text);
        EXPECT_FALSE(bad) << c.component;
        EXPECT_NE(bad.error().find(c.error), std::string::npos) << bad.error();
    }
}

} // namespace
} // namespace brumbix::host::test
