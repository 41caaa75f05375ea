/*
 * Plays a four-sprite animation in steps of 0.07 s and writes down the sprite shown after each
 * step, so that a whole run becomes one string. The tests cover a loop with a pause, a single run,
 * and a run backwards.
 */
#include "ui/main/widget/SpriteAnimation.h"

#include "WidgetFixture.h"
#include "host/ui/Image.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class SpriteAnimationTest : public WidgetFixture {
protected:
    host::GameObject* Make(const std::string& settings) {
        // The settings are appended after a trailing comma, so they must hold at least one JSON
        // member.
        return Instantiate(R"({"name": "Anim", "rect": {}, "components": [
            {"type": "Image", "atlas": "UI", "sprite": "a"},
            {"type": "SpriteAnimation", "atlas": "UI", "sprites": ["a", "b", "c", "d"], "fps": 5, )" +
                           settings + "}]}");
    }
    // The sprite shown after each of `steps` frames of 0.07 s.
    std::string Run(host::GameObject& object, int steps) {
        std::string shown;
        for (int i = 0; i < steps; ++i) {
            Step(0.07f);
            shown += object.GetComponent<host::Image>()->SpriteName();
        }
        return shown;
    }
};

TEST_F(SpriteAnimationTest, ALoopPausesOnItsFirstFrame) {
    host::GameObject* object = Make(R"("autoPlay": true, "loop": true, "delayTime": 1)");
    // The first frame shows only two letters because the third step already switches to b. The 18
    // after the d's are 15 steps of waiting plus the 3 steps of the frame itself.
    ASSERT_NE(object, nullptr);
    // A frame lasts three steps (0.21 s > 0.2 s); the loop then waits 1 s (15 steps) on frame 0.
    EXPECT_EQ(Run(*object, 30), "aabbbcccddd" + std::string(18, 'a') + "b");
}

TEST_F(SpriteAnimationTest, WithoutLoopTheLastFrameStaysAndStopRewinds) {
    host::GameObject* object = Make(R"("autoPlay": true)");
    auto& animation = *object->GetComponent<SpriteAnimation>();
    // Two, three and three steps for a, b and c leave seven on d, where the animation ends.
    EXPECT_EQ(Run(*object, 15), "aabbbcccddddddd");
    EXPECT_FALSE(animation.IsPlaying);
    animation.Stop();
    EXPECT_EQ(object->GetComponent<host::Image>()->SpriteName(), "a");
    EXPECT_FALSE(animation.IsPlaying);

    // Played backwards it stops before the first frame.
    host::GameObject* backwards = Make(R"("autoPlay": true, "forward": false)");
    auto& reverse = *backwards->GetComponent<SpriteAnimation>();
    // It starts on frame 0, so the third step would lead to a frame before it; playing ends there
    // and the sprite stays a.
    EXPECT_EQ(Run(*backwards, 4), "aaaa");
    EXPECT_FALSE(reverse.IsPlaying);
    // Rewind starts playing again and also turns the direction to forward.
    reverse.Rewind();
    EXPECT_TRUE(reverse.IsPlaying);
    EXPECT_TRUE(reverse.Forward);
}

} // namespace
} // namespace brumbix::test
