#include "UiFixture.h"
#include "host/ui/BoundPointerTarget.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/Image.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectMask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/ViewPassThrough.h"

#include <SDL.h>
#include <vector>

namespace brumbix::host::test {
namespace {

// A component that a template binds pointer events to, recording what it gets.
class PressRecorder : public CopyableComponent<PressRecorder>, public BoundPointerTarget {
public:
    void OnBoundPointerEvent(PointerEvent event, PointerEventData& data, GameObject& source) override {
        trace.push_back(std::string(event == PointerEvent::Down ? "down " : "up ") + source.Name() +
                        " over " + (data.hitObject != nullptr ? data.hitObject->Name() : "nothing"));
    }
    std::vector<std::string> trace;
};

class InputTest : public UiFixture {
protected:
    void SetUp() override {
        m_Canvas = &MakeCanvas();
        m_Button = &MakeBox(*m_Canvas, "Button", {0, 0}, {200, 100});
        m_Button->AddComponent<Image>();
        m_Button->AddComponent<Button>().OnClick().Add([this] { ++m_Clicks; });
        m_Ui.Layout();
    }
    void Tap(Vector2 at) {
        m_Ui.Input().PointerDown(0, at);
        m_Ui.Input().PointerUp(0, at);
    }

    GameObject* m_Canvas = nullptr;
    GameObject* m_Button = nullptr;
    int m_Clicks = 0;
};

TEST_F(InputTest, AClickNeedsThePressAndTheReleaseOverTheButton) {
    const Vector2 centre = CentreOf(*m_Button);
    Tap(centre);
    EXPECT_EQ(m_Clicks, 1);
    // Pressed on it, let go elsewhere: no click.
    m_Ui.Input().PointerDown(0, centre);
    m_Ui.Input().PointerUp(0, centre + Vector2{300, 0});
    EXPECT_EQ(m_Clicks, 1);
    // Not interactable: no click, and the pressed look never shows.
    auto* button = m_Button->GetComponent<Button>();
    button->SetInteractable(false);
    m_Ui.Input().PointerDown(0, centre);
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    m_Ui.Input().PointerUp(0, centre);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(m_Button->GetComponent<Image>()->StateTint(), button->Colors().disabled);
    // Interactable again, but under a group that is not: still no click.
    button->SetInteractable(true);
    m_Canvas->AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(InputTest, TheDispatcherSwitchedOffSendsNothingButKeepsTheTouches) {
    const Vector2 centre = CentreOf(*m_Button);
    auto* button = m_Button->GetComponent<Button>();
    m_Ui.Input().PointerDown(0, centre);
    EXPECT_EQ(button->State(), SelectionState::Pressed);
    // Switched off mid-press: the press ends, with no click.
    m_Ui.Input().SetEnabled(false);
    EXPECT_EQ(button->State(), SelectionState::Normal);
    m_Ui.Input().PointerUp(0, centre);
    Tap(centre);
    EXPECT_EQ(m_Clicks, 0);
    ASSERT_EQ(m_Ui.Input().TouchCount(), 1u);
    EXPECT_EQ(m_Ui.Input().GetTouch(0)->phase, TouchPhase::Ended);
    m_Ui.Input().SetEnabled(true);
    Tap(centre);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(InputTest, TouchesLastTheFrameAndTheMouseIsTouchZero) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270;
    down.button.y = 480;
    m_Ui.HandleEvent(down);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    m_Ui.HandleEvent(finger);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    m_Ui.HandleEvent(wheel);
    ASSERT_EQ(m_Ui.Input().TouchCount(), 2u);
    const Touch* mouse = m_Ui.Input().GetTouch(0);
    EXPECT_EQ(mouse->id, 0);
    EXPECT_EQ(mouse->phase, TouchPhase::Began);
    EXPECT_EQ(mouse->position, (Vector2{270, 480}));
    const Touch* touch = m_Ui.Input().GetTouch(1);
    EXPECT_EQ(touch->id, 1);
    EXPECT_EQ(touch->position, (Vector2{135, 240}));
    // The mouse is over the button: the wheel zooms nothing there.
    EXPECT_EQ(m_Ui.Input().PinchDelta(), 0.0f);
    EXPECT_TRUE(m_Ui.Input().IsPointerOverWidget(0));
    EXPECT_FALSE(m_Ui.Input().IsPointerOverWidget(1));
    Frame();
    EXPECT_EQ(m_Ui.Input().GetTouch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(m_Ui.Input().PinchDelta(), 0.0f);
    SDL_Event up = finger;
    up.type = SDL_FINGERUP;
    m_Ui.HandleEvent(up);
    EXPECT_EQ(m_Ui.Input().FindTouch(1)->phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(m_Ui.Input().TouchCount(), 1u);
    EXPECT_EQ(m_Ui.Input().FindTouch(1), nullptr);
    // The button under the mouse took the press; the release over it clicks.
    SDL_Event release = down;
    release.type = SDL_MOUSEBUTTONUP;
    m_Ui.HandleEvent(release);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(InputTest, ADragInAScrollViewTakesOverFromTheButtonPressed) {
    GameObject& view = MakeBox(*m_Canvas, "View", {0, -600}, {600, 400});
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = MakeRect(view, "Content", {0, 1}, {1, 1}, {}, {0, 1000}, {0.5f, 1});
    scroll.SetContent(&content);
    GameObject& row = MakeRect(content, "Row", {0, 1}, {1, 1}, {0, -100}, {0, 200});
    row.AddComponent<Image>();
    int rowClicks = 0;
    row.AddComponent<Button>().OnClick().Add([&rowClicks] { ++rowClicks; });
    m_Ui.Layout();
    const Vector2 start = CentreOf(row);
    m_Ui.Input().PointerDown(0, start);
    EXPECT_EQ(row.GetComponent<Button>()->State(), SelectionState::Pressed);
    // Up by 60 screen pixels in steps: past the threshold (the first 10) the view drags, by 50 pixels,
    // 100 canvas units.
    for (int step = 1; step <= 6; ++step) {
        m_Ui.Input().PointerMove(0, start + Vector2{0, 10.0f * static_cast<float>(step)});
    }
    EXPECT_TRUE(scroll.IsDragging());
    EXPECT_NE(row.GetComponent<Button>()->State(), SelectionState::Pressed);
    EXPECT_NEAR(content.GetRectTransform()->AnchoredPosition().y, 100.0f, 0.01f);
    m_Ui.Input().PointerUp(0, start + Vector2{0, 60});
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_EQ(rowClicks, 0);
    // A short press and release on what still shows of the row clicks it.
    m_Ui.Layout();
    Tap(CentreOf(row) - Vector2{0, 20});
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(InputTest, ASliderFollowsThePointerAlongItsArea) {
    GameObject& slider = MakeBox(*m_Canvas, "Slider", {0, 400}, {400, 40});
    slider.AddComponent<Image>();
    GameObject& area = MakeRect(slider, "Area", {0, 0}, {1, 1}, {}, {});
    GameObject& fill = MakeRect(area, "Fill", {0, 0}, {0, 1}, {}, {});
    auto& bar = slider.AddComponent<Slider>();
    std::vector<float> values;
    bar.OnValueChanged().Add([&values](float v) { values.push_back(v); });
    m_Ui.Layout();
    bar.SetValueWithoutNotify(0.0f);
    (void)fill;
    const Vector2 centre = CentreOf(slider);
    // A quarter of the way: the slider is 400 units, 200 pixels, wide.
    m_Ui.Input().PointerDown(0, centre + Vector2{-50, 0});
    EXPECT_NEAR(bar.Value(), 0.25f, 1e-4f);
    for (int step = 1; step <= 20; ++step) {
        m_Ui.Input().PointerMove(0, centre + Vector2{-50.0f + 10.0f * static_cast<float>(step), 0});
    }
    m_Ui.Input().PointerUp(0, centre + Vector2{150, 0});
    EXPECT_NEAR(bar.Value(), 1.0f, 1e-4f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.front(), 0.25f, 1e-4f);
    EXPECT_NEAR(values.back(), 1.0f, 1e-4f);
}

TEST_F(InputTest, TriggersPassPressesToTheTargetsTheyName) {
    // A window object bound by a trigger on its background, as window templates do.
    GameObject& window = MakeBox(*m_Canvas, "Window", {0, 500}, {600, 300});
    auto& recorder = window.AddComponent<PressRecorder>();
    GameObject& background = MakeRect(window, "Background", {0, 0}, {1, 1}, {}, {});
    background.AddComponent<Image>();
    auto& trigger = background.AddComponent<EventTrigger>();
    trigger.AddEntry(PointerEvent::Down, &window);
    trigger.AddEntry(PointerEvent::Up, &window);
    m_Ui.Layout();
    Tap(CentreOf(background));
    EXPECT_EQ(recorder.trace,
              (std::vector<std::string>{"down Background over Background", "up Background over Background"}));
    // Never reached by the dispatcher itself: a press on the button below does not reach it.
    recorder.trace.clear();
    Tap(CentreOf(*m_Button));
    EXPECT_TRUE(recorder.trace.empty());
}

} // namespace
} // namespace brumbix::host::test

namespace brumbix::host::test {
namespace {

// The wheel zooms only over the 3D view: over a list it scrolls the list, over another widget it does
// nothing, and a widget that lets the view through passes it on.
TEST_F(InputTest, TheWheelScrollsTheListUnderItAndZoomsOnlyOverTheView) {
    GameObject& view = MakeBox(*m_Canvas, "List", {0, -600}, {600, 400});
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovement(MovementType::Clamped);
    GameObject& content = MakeRect(view, "Content", {0, 1}, {1, 1}, {}, {0, 1000}, {0.5f, 1});
    scroll.SetContent(&content);
    GameObject& button = MakeBox(*m_Canvas, "Button", {0, 600}, {200, 100});
    button.AddComponent<Image>();
    GameObject& tapArea = MakeBox(*m_Canvas, "TapArea", {0, 200}, {300, 200});
    tapArea.AddComponent<Image>();
    tapArea.AddComponent<ViewPassThrough>();
    m_Ui.Layout();
    InputDispatcher& input = m_Ui.Input();

    struct Case {
        const char* where;
        Vector2 at;
        float pinch;
    };
    const Vector2 open{500, 700};
    const Case cases[] = {
        {"the list", CentreOf(view), 0.0f},
        {"a button", CentreOf(button), 0.0f},
        {"a tap area over the view", CentreOf(tapArea), 1.0f},
        {"the open view", open, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        input.PointerMove(0, c.at);
        input.Wheel(1.0f);
        EXPECT_FLOAT_EQ(input.PinchDelta(), c.pinch);
        EXPECT_EQ(input.IsPointerOverView(0), c.pinch != 0.0f);
        Frame();
    }
    // Wheel down over the list twice moved the content up by two steps; wheel up takes it back, no
    // further than its top.
    input.PointerMove(0, CentreOf(view));
    const float top = content.GetRectTransform()->AnchoredPosition().y;
    input.Wheel(-2.0f);
    EXPECT_NEAR(content.GetRectTransform()->AnchoredPosition().y, top + 2 * ScrollRect::kScrollStep, 0.01f);
    input.Wheel(5.0f);
    EXPECT_NEAR(content.GetRectTransform()->AnchoredPosition().y, top, 0.01f);
    EXPECT_FLOAT_EQ(input.PinchDelta(), 0.0f);
}

} // namespace
} // namespace brumbix::host::test
