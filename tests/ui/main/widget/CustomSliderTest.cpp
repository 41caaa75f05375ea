/*
 * Sends a real pointer press and release through the input dispatcher to a slider that also
 * carries CustomSlider. What matters is the order within one press: the slider takes its new value
 * first, and the listeners are then called with it. Listeners called too early would hear the old
 * value and log a 0.
 */
#include "ui/main/widget/CustomSlider.h"

#include "WidgetFixture.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/Slider.h"
#include "host/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class CustomSliderTest : public WidgetFixture {};

// A press on the slider's right end moves it there first; the listeners hear the moved value.
TEST_F(CustomSliderTest, PressAndReleaseReportTheValueAfterTheSlider) {
    host::GameObject* canvas =
        Instantiate(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [ { "name": "Slider", "rect": { "sizeDelta": [400, 40] },
        "components": [ { "type": "Image" }, { "type": "Slider", "fillRect": "Area/Fill" }, { "type": "CustomSlider" } ],
        "children": [ { "name": "Area", "rect": { "stretch": true },
                        "children": [ { "name": "Fill", "rect": { "stretch": true } } ] } ] } ] })");
    ASSERT_NE(canvas, nullptr);
    host::GameObject* slider = canvas->Find("Slider");
    std::vector<std::string> heard;
    auto& custom = *slider->GetComponent<CustomSlider>();
    // The comparison turns into "1" or "0" in the text, so "down 1" means that the value was
    // already above 0.9 when the listener ran.
    custom.onPointerDown().Add([&](float value) { heard.push_back("down " + std::to_string(value > 0.9f)); });
    custom.onPointerUp().Add([&](float value) { heard.push_back("up " + std::to_string(value > 0.9f)); });
    host::UiSystem& ui = Host().Ui();
    // Positions exist only after a layout, and both ScreenCentre and the pointer events depend on
    // them.
    ui.Layout();
    host::Vector2 centre;
    ASSERT_TRUE(ui.ScreenCentre(*slider, centre));
    // The slider is 400 wide, 200 to each side of its centre; 199 keeps the press just inside the
    // right edge.
    const host::Vector2 rightEnd{centre.x + 199.0f * 0.5f, centre.y};
    ui.Input().PointerDown(0, rightEnd);
    ui.Input().PointerUp(0, rightEnd);
    EXPECT_EQ(heard, (std::vector<std::string>{"down 1", "up 1"}));
    EXPECT_GT(slider->GetComponent<host::Slider>()->Value(), 0.9f);
}

} // namespace
} // namespace brumbix::test
