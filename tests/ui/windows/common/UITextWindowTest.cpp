/*
 * Opens floating texts through UIManagerExtend::FleetText at a scene object's transform and checks
 * what they show, where they stand and when they close. SetUp creates that source object for each
 * test once the base fixture is ready. One test walks through the money types, one opens the
 * window with no parameter, and one opens two at a time.
 */
#include "ui/windows/common/UITextWindow.h"

#include "CommonWindowFixture.h"
#include "host/scene/RectTransform.h"
#include "host/ui/Text.h"
#include "ui/main/dialog/UIManagerExtend.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UITextWindowTest : public CommonWindowFixture {
protected:
    void SetUp() override {
        CommonWindowFixture::SetUp();
        source = &Host().SceneWorld().CreateObject("TapButton", nullptr, host::TransformKind::Rect);
        source->GetTransform().SetPosition({300.0f, 1200.0f, 0.0f});
    }
    host::GameObject* source = nullptr;
};

TEST_F(UITextWindowTest, ShowsItsTextAndIconAtTheSourceAndGoesWhenItsAnimationEnds) {
    const struct {
        EMoneyType type;
        bool coin;
        bool diamond;
    } cases[] = {{EMoneyType::Coin, true, false},
                 {EMoneyType::Diamond, false, true},
                 {EMoneyType::None, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Counted before opening, so the later comparison holds whatever was already taken.
        // Equality while the window is still on screen shows that the parameter goes back at
        // opening, not at closing.
        const int inUse = InUse<TextParamData>();
        UIManagerExtend::FleetText(source->GetTransform(), "<color=#F7A523>+12</color>", c.type);
        auto* window = Window<UITextWindow>(UIInfo::UITextWindow);
        ASSERT_NE(window, nullptr);
        host::GameObject& object = *window->WindowObject();
        EXPECT_EQ(object.Find("Root/Float/Content")->GetComponent<host::Text>()->GetText(),
                  "<color=#F7A523>+12</color>");
        EXPECT_EQ(object.Find("Root/Float/Coin")->ActiveSelf(), c.coin);
        EXPECT_EQ(object.Find("Root/Float/Diamond")->ActiveSelf(), c.diamond);
        // Where it stays once the interface is laid out.
        Host().Ui().Layout();
        const host::Vector3 placed = object.Find("Root")->GetTransform().Position();
        EXPECT_NEAR(placed.x, 300.0f, 1e-3f);
        EXPECT_NEAR(placed.y, 1200.0f, 1e-3f);
        EXPECT_EQ(InUse<TextParamData>(), inUse);

        // Still shown at 700 ms and gone at 1100 ms, so the animation has to end between the two.
        Advance(700);
        EXPECT_TRUE(UI().IsUIShow(UIInfo::UITextWindow));
        Advance(400);
        EXPECT_FALSE(UI().IsUIShow(UIInfo::UITextWindow));
    }
}

TEST_F(UITextWindowTest, WithoutItsParameterItClosesAtOnce) {
    UI().OpenWindow(UIInfo::UITextWindow);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UITextWindow));
    // Closing hides the window but keeps it loaded.
    EXPECT_TRUE(UI().IsUILoaded(UIInfo::UITextWindow));
}

TEST_F(UITextWindowTest, SeveralStandAtOnce) {
    UIManagerExtend::FleetText(source->GetTransform(), "+1");
    // No frame runs between the calls, and the first window is still showing, so it cannot be
    // reused here.
    UIManagerExtend::FleetText(source->GetTransform(), "+2");
    EXPECT_EQ(Windows(UIInfo::UITextWindow).size(), 2u);
}

} // namespace
} // namespace brumbix::test
