/*
 * Checks the size that the background window picks for its picture: 1125 x 2250 on screens up to
 * twice as tall as wide, and larger beyond that. The table tests the calculation alone, and the
 * fixture test checks that the result reaches the raw image and outlives a close.
 */
#include "ui/windows/launch/UIBGWindow.h"

#include "LaunchFixture.h"
#include "host/HostServices.h"
#include "host/scene/RectTransform.h"

namespace brumbix::test {
namespace {

TEST(UIBGWindowSizeTest, GrowsOnlyOnScreensTallerThanTwiceTheirWidth) {
    const struct {
        int width;
        int height;
        UIBGWindow::Size expected;
    } cases[] = {
        {1080, 1920, {1125, 2250}},                             // 16 : 9
        {1080, 2160, {1125, 2250}},                             // exactly 2 : 1
        {1080, 2400, {1250, 2500}},                             // 20 : 9
        {1080, 2340, {1218, 2437}},                             // 19.5 : 9, truncated
        {1440, 3200, {1250, 2500}}, {1920, 1080, {1125, 2250}}, // landscape
        {0, 0, {1125, 2250}},                                   // no screen yet
    };
    // For 1080 x 2340 the height is 1125 * 2340 / 1080 = 2437.5 and the width is half of that,
    // 1218.75. Both lose their fraction, which gives 1218 x 2437.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(UIBGWindow::TextureSize(c.width, c.height), c.expected);
    }
}

class UIBGWindowTest : public LaunchFixture {};

TEST_F(UIBGWindowTest, SizesItsPictureForTheScreenWhenFirstMade) {
    // The screen is set before the window opens, because the size is worked out when the window is
    // made.
    Host().System().SetScreen(1080, 2400, 0.0f);
    auto* window = Open<UIBGWindow>(UIInfo::UIBGWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TextureWidth(), 1250);
    EXPECT_EQ(window->TextureHeight(), 2500);
    ASSERT_EQ(window->BaseBridge()->RawImages.size(), 1u);
    host::RawImage* image = window->BaseBridge()->RawImages[0].Get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetGameObject().GetRectTransform()->SizeDelta(), (host::Vector2{1250, 2500}));

    // A parked window keeps what it computed.
    UI().CloseWindow(UIInfo::UIBGWindow);
    // This screen alone would give a width of 1125, so the 1250 below shows that reopening did not
    // compute it again.
    Host().System().SetScreen(1080, 1920, 0.0f);
    EXPECT_EQ(Open<UIBGWindow>(UIInfo::UIBGWindow), window);
    EXPECT_EQ(window->TextureWidth(), 1250);
}

} // namespace
} // namespace brumbix::test
