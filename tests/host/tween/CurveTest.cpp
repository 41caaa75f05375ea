/*
 * Checks the two ways of shaping progress over time: named ease functions and curves made of keys.
 * Eases are tested at their ends, at known values and by name; curves between, at and beyond their
 * keys, and when read from JSON.
 */
#include "host/tween/AnimationCurve.h"
#include "host/tween/Ease.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace brumbix::host {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop walks the enum by number, so it covers only eases listed from Linear to
    // InOutBounce.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0), 0) << i;
        EXPECT_FLOAT_EQ(EaseValue(ease, 1), 1) << i;
        // Just inside the ends the value must still be close, which catches a curve that is right
        // at 0 and 1 but jumps beside them.
        EXPECT_NEAR(EaseValue(ease, 0.001f), 0, 0.05f) << i;
        EXPECT_NEAR(EaseValue(ease, 0.999f), 1, 0.05f) << i;
    }
}

TEST(EaseTest, KnownMiddlesAndNames) {
    const struct {
        const char* name;
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {"Linear", Ease::Linear, 0.3f, 0.3f},        {"InQuad", Ease::InQuad, 0.5f, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},     {"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
        {"InOutSine", Ease::InOutSine, 0.5f, 0.5f},  {"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
        {"OutBack", Ease::OutBack, 0.8f, 1.046451f}, {"InOutQuint", Ease::InOutQuint, 0.75f, 0.984375f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << c.name;
        EXPECT_EQ(EaseFromName(c.name), c.ease) << c.name;
    }
    // Names are matched with their exact capitals.
    EXPECT_FALSE(EaseFromName("outquad"));
}

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);

    // Slopes equal to the chord give a straight line.
    const AnimationCurve line({{0, 0, 2, 2}, {1, 2, 2, 2}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    // Outside the keys the curve holds its first or last value instead of continuing the slope.
    EXPECT_FLOAT_EQ(line.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 2);

    // Flat slopes ease in and out: the middle is the mean, a quarter lies below the line.
    AnimationCurve spin;
    spin.AddKey({1, 1});
    spin.AddKey({0, 0});
    // The later key was added first, so the curve has to sort by time.
    EXPECT_EQ(spin.Keys().front().time, 0);
    EXPECT_FLOAT_EQ(spin.Evaluate(0.5f), 0.5f);
    // With flat ends the value is 3t² - 2t³, here 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(spin.Evaluate(0.25f), 0.15625f);

    // Several segments: each key is met exactly.
    const AnimationCurve steps({{0, 0}, {0.5f, 3}, {2, 1}});
    EXPECT_FLOAT_EQ(steps.Evaluate(0.5f), 3);
    // Halfway between the keys at 0.5 and 2, so the mean of 3 and 1.
    EXPECT_FLOAT_EQ(steps.Evaluate(1.25f), 2);
}

TEST(AnimationCurveTest, ReadsTemplateKeys) {
    AnimationCurve curve;
    const Result<void> read = curve.Read(nlohmann::json::parse("[[0, 0, 0, 2], [1, 1, 0, 0]]"));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 2);

    // The curve still holds two good keys before the first bad text. A failed read must leave it
    // empty, not with old or partly read keys.
    for (const char* bad : {"{}", "[[0]]", "[[0, 1, 2]]", "[[0, \"a\"]]"}) {
        const Result<void> failed = curve.Read(nlohmann::json::parse(bad));
        EXPECT_FALSE(failed) << bad;
        EXPECT_FALSE(failed.error().empty());
        EXPECT_TRUE(curve.Empty());
    }
}

} // namespace
} // namespace brumbix::host
