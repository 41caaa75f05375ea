/*
 * Opens the double-speed window over different stored times and compares its clock, five bars and
 * texts with the account, then checks that added time redraws it and that its buttons send events.
 * Open runs the clock past the delayed first refresh, so its caller sees filled-in values.
 */
#include "ui/windows/boost/UIDoubleWindow.h"

#include "BoostWindowFixture.h"
#include "game/state/event/UIEvent.h"
#include "host/ui/Slider.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIDoubleWindowTest : public BoostWindowFixture {
protected:
    UIDoubleWindow* Open() {
        UI().OpenWindow(UIInfo::UIDoubleWindow);
        Advance(30); // the first refresh runs 10 ms after the opening
        return Window<UIDoubleWindow>(UIInfo::UIDoubleWindow);
    }
    std::vector<float> Bars(UIDoubleWindow* window) {
        std::vector<float> bars;
        // Objects are named Bar1 to Bar5, so index 0 of the result is Bar1.
        for (int k = 1; k <= 5; ++k) {
            const std::string path = "Panel/Bars/Bar" + std::to_string(k);
            bars.push_back(window->WindowObject()->Find(path)->GetComponent<host::Slider>()->Value());
        }
        return bars;
    }
};

TEST_F(UIDoubleWindowTest, TheClockAndBarsShowTheStoredTimeInBlocks) {
    // One bar stands for a block of 1800 s. 4500 s is 2.5 blocks, so two bars are full and the
    // third is half; 12600 s is seven blocks, so all five bars stay at 1 while the clock still
    // shows the whole 03:30:00.
    const struct {
        std::int32_t seconds;
        const char* clock;
        std::vector<float> bars;
    } cases[] = {
        {0, "00:00:00", {0, 0, 0, 0, 0}},
        {4500, "01:15:00", {1, 1, 0.5f, 0, 0}},
        {12600, "03:30:00", {1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        SetAccount("\"DoubleSpeedTime\":" + std::to_string(c.seconds));
        UIDoubleWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(window, "Panel/Time"), c.clock);
        EXPECT_EQ(Bars(window), c.bars);
        EXPECT_EQ(TextOf(window, "Panel/Desc"), "Each boost gives 1800 s");
        EXPECT_EQ(TextOf(window, "Panel/Bottom/DiamondBtn/Text"), "20");
        // Each case closes its window, so the next one opens with the newly set account time.
        UI().CloseWindowInstance(window);
        Frame();
    }
}

TEST_F(UIDoubleWindowTest, AddedTimeRedrawsWhileShownAndTheButtonsAskTheControl) {
    SetAccount("\"DoubleSpeedTime\":0");
    UIDoubleWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // 900 s is half a block, hence 0.5 on the first bar. The window is not reopened; one frame is
    // enough for the redraw.
    Account().AddDoubleSpeedTime(900);
    Frame();
    EXPECT_EQ(TextOf(window, "Panel/Time"), "00:15:00");
    EXPECT_EQ(Bars(window)[0], 0.5f);

    Fired video(UIEvent::ClickDoubleSpeedVideo);
    Fired diamond(UIEvent::ClickDoubleSpeedDiamond);
    Tap(window, "Panel/Bottom/VideoBtn");
    Tap(window, "Panel/Bottom/DiamondBtn");
    // The video event carries no number, the diamond event carries the price from the Define
    // table.
    EXPECT_EQ(video.values, std::vector<int>{-1});
    EXPECT_EQ(diamond.values, std::vector<int>{20});
    Tap(window, "Panel/CloseBtn");
    EXPECT_TRUE(Windows(UIInfo::UIDoubleWindow).empty());
}

} // namespace
} // namespace brumbix::test
