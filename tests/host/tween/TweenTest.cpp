/*
 * Runs a TweenRunner by hand, with no frame loop: a test makes tweens, ticks the clock in quarter
 * seconds, then checks the values written, the callbacks and which tweens still exist. Setters and
 * callbacks run inside Update, or inside direct calls such as Restart and Complete, and write to
 * locals or fixture fields that the checks read afterwards. A killed tween is freed by a later
 * tick, not by the kill itself, so tests tick once more before expecting a handle to be empty or
 * the count to drop. The typewriter's prefixes are also checked on their own, without a runner.
 */
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/tween/TweenRunner.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

// For positions worked out through a parent or along a path, where rounding makes an exact Vector3
// comparison too strict.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenTest : public ::testing::Test {
protected:
    // Ticks of a quarter second keep every sum exact.
    void Tick(int quarters = 1) {
        for (int i = 0; i < quarters; ++i) {
            runner.Update(0.25f);
        }
    }

    // Declared before the runner, which is built with a reference to it; members are destroyed in
    // reverse order, so the world outlives the runner.
    World world;
    TweenRunner runner{world};
    // Lies outside the 0 to 10 that the tweens produce, so reading -1 means that no setter has run
    // yet.
    float value = -1.0f;
};

struct ValueCase {
    const char* name;
    float duration;
    float delay;
    Ease ease;
    int loops;
    LoopType loopType;
    float timeScale;
    // The value after each quarter-second tick; -1: untouched yet.
    std::vector<float> values;
    // The tick (1-based) at which it completes; 0: never within the ticks.
    int completeAt;
};

TEST_F(TweenTest, ValuesAtGivenTimes) {
    // Two rows need working out. With restart loops, tick 4 shows 0 and not 10, because the
    // boundary already belongs to the next loop; just the last loop ends on 10. With time scale 2,
    // the delay is scaled too: tick 1 spends the whole 0.5 s and writes 0, then each tick covers
    // half the duration, giving 5 and 10 at tick 3.
    const ValueCase cases[] = {
        {"linear", 1, 0, Ease::Linear, 1, LoopType::Restart, 1, {2.5f, 5, 7.5f, 10, 10}, 4},
        {"delay", 1, 0.5f, Ease::Linear, 1, LoopType::Restart, 1, {-1, 0, 2.5f, 5, 7.5f, 10}, 6},
        {"out quad", 1, 0, Ease::OutQuad, 1, LoopType::Restart, 1, {4.375f, 7.5f, 9.375f, 10}, 4},
        {"in quad", 1, 0, Ease::InQuad, 1, LoopType::Restart, 1, {0.625f, 2.5f, 5.625f, 10}, 4},
        {"restart loops",
         1,
         0,
         Ease::Linear,
         2,
         LoopType::Restart,
         1,
         {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10},
         8},
        {"yoyo", 1, 0, Ease::Linear, 2, LoopType::Yoyo, 1, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, 8},
        {"endless yoyo", 0.5f, 0, Ease::Linear, -1, LoopType::Yoyo, 1, {5, 10, 5, 0, 5, 10}, 0},
        {"time scale", 1, 0.5f, Ease::Linear, 1, LoopType::Restart, 2, {0, 5, 10}, 3},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = -1.0f;
        int completions = 0;
        int completedAt = 0;
        int tick = 0;
        // The chained setters return the tween by reference, so its address can go into a handle,
        // which turns false once the tween is freed.
        Handle<Tween> tween = &runner.Value(nullptr, 0, 10, c.duration, [this](float v) { value = v; })
                                   .SetDelay(c.delay)
                                   .SetEase(c.ease)
                                   .SetLoops(c.loops, c.loopType)
                                   .SetTimeScale(c.timeScale)
                                   .OnComplete([&] {
                                       ++completions;
                                       completedAt = tick;
                                   });
        for (float expected : c.values) {
            // Counted before ticking, since OnComplete runs inside Tick and copies this number;
            // the first tick is then recorded as 1.
            ++tick;
            Tick();
            EXPECT_FLOAT_EQ(value, expected) << "after tick " << tick;
        }
        // The linear row ticks once past its end, so this also shows that completion is not
        // reported twice.
        EXPECT_EQ(completions, c.completeAt > 0 ? 1 : 0);
        EXPECT_EQ(completedAt, c.completeAt);
        // The lambdas hold references to this pass's locals, and the endless row would go on
        // writing value into later rows. The tick after the kill is what frees the tween.
        runner.KillAll();
        Tick();
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenTest, CompletesOnceAndIsFreedUnlessKeptForRestart) {
    int completions = 0;
    Handle<Tween> once = &runner.Value(nullptr, 0, 1, 0.5f, [](float) {}).OnComplete([&] { ++completions; });
    // Half a second is over at tick 2; the other ticks leave time for the freeing.
    Tick(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(once);

    completions = 0;
    Handle<Tween> kept = &runner.Value(nullptr, 0, 10, 0.5f, [this](float v) { value = v; })
                              .SetAutoKill(false)
                              .OnComplete([&] { ++completions; });
    Tick(4);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsComplete());
    // Restart writes the start value within the call, so value is 0 before another tick runs.
    kept->Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Tick();
    EXPECT_FLOAT_EQ(value, 5);
    Tick();
    // The first run and the restarted one: the callback stays attached across Restart.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, PauseRewindCompleteAndKill) {
    int completions = 0;
    auto& made = runner.Value(nullptr, 0, 10, 1, [this](float v) { value = v; })
                     .SetDelay(0.25f)
                     .SetAutoKill(false)
                     .OnComplete([&] { ++completions; });
    Handle<Tween> tween = &made;
    // One tick goes to the delay and two to moving: 10 * 0.5 = 5.
    Tick(3);
    EXPECT_FLOAT_EQ(value, 5);
    tween->Pause();
    Tick(2);
    EXPECT_FLOAT_EQ(value, 5);
    tween->Play();
    Tick();
    EXPECT_FLOAT_EQ(value, 7.5f);

    // Rewind: the start values, paused, the delay waited out again when played.
    tween->Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(tween->IsPlaying());
    // A tick while rewound must not use up the delay. The two ticks after Play are then one of
    // delay and one of movement, which gives 2.5.
    Tick();
    EXPECT_FLOAT_EQ(value, 0);
    tween->Play();
    Tick(2);
    EXPECT_FLOAT_EQ(value, 2.5f);

    // Complete: the end values and the callback inside the call.
    tween->Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    // The tween is kept but already complete, so a second call must not fire the callback again.
    tween->Complete();
    EXPECT_EQ(completions, 1);

    // Kill: no callback, freed at the next tick, later calls do nothing.
    tween->Restart();
    // Restart first makes the tween unfinished, so that the Complete after the kill would have
    // something to end. That call has to come before the tick, while the handle still leads to a
    // tween. Turning auto-kill off does not protect against an explicit Kill.
    tween->Kill();
    tween->Complete();
    EXPECT_EQ(completions, 1);
    Tick();
    EXPECT_FALSE(tween);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

// No tick runs here: Complete skips the 5 s delay and fires both callbacks, in order, before it
// returns.
TEST_F(TweenTest, CompleteDuringTheDelayStartsThenEnds) {
    std::vector<std::string> trace;
    runner.Value(nullptr, 0, 10, 1, [this](float v) { value = v; })
        .SetDelay(5)
        .OnStart([&] { trace.push_back("start"); })
        .OnComplete([&] { trace.push_back("complete"); })
        .Complete();
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, EndlessTweenIgnoresComplete) {
    Handle<Tween> tween = &runner.Value(nullptr, 0, 10, 1, [this](float v) { value = v; }).SetLoops(-1);
    Tick();
    tween->Complete();
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween->IsComplete());
}

// A floating box: each completion starts the next float, and a tap completes then kills what is held.
TEST_F(TweenTest, CompleteThenKillLeavesNothingRunning) {
    GameObject& box = world.CreateObject("Box");
    Handle<Tween> held;
    int floats = 0;
    // A named std::function, because the body hands itself on as the next completion callback. It
    // is captured by reference and so has to outlive the tweens that call it.
    std::function<void()> begin = [&] {
        ++floats;
        held = &runner.Path(box.GetTransform(), {{0, 10, 0}, {10, 10, 0}}, 18).SetDelay(10).OnComplete(begin);
    };
    begin();
    Tick(8);
    // Two seconds in, the 10 s delay is still running. Complete calls begin before it returns, and
    // begin points held at a new tween, so the Kill below hits the second float and not the first.
    held->Complete();
    EXPECT_EQ(floats, 2);
    held->Kill();
    Tick();
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, TargetDestroyedKillsWithoutCallback) {
    GameObject& object = world.CreateObject("Fading");
    int completions = 0;
    Handle<Tween> tween =
        &runner.Scale(object.GetTransform(), {2, 2, 2}, 1).OnComplete([&] { ++completions; });
    Tick();
    world.DestroyImmediate(&object);
    // Two seconds, well past the tween's remaining 0.75 s, so a tween that had survived its target
    // would have completed by now.
    Tick(8);
    EXPECT_FALSE(tween);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TransformTweensSetTheirProperty) {
    GameObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({100, 0, 0});
    GameObject& object = world.CreateObject("Object", &parent, TransformKind::Rect);
    Transform& t = object.GetTransform();
    RectTransform& rect = *object.GetRectTransform();

    runner.LocalMove(t, {10, 20, 0}, 1);
    runner.Scale(t, {3, 3, 1}, 1);
    runner.Rotate(t, {0, 0, 720}, 1);
    runner.AnchorMove(rect, {40, -40}, 1).From({0, 0});
    // Halfway through all four: scale goes from 1 to 3 and reads 2, rotation from 0 to 720 reads
    // 360. The local and the anchored position are tweened on one object together, and neither may
    // disturb the other.
    Tick(2);
    EXPECT_EQ(t.LocalPosition(), (Vector3{5, 10, 0}));
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 1}));
    // Past 360: the angles are interpolated as given, not by the shortest way.
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 360);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{20, -20}));

    // The earlier LocalMove has to be gone before Move starts, or both would write the same
    // position.
    runner.KillAll();
    Tick();
    // Move takes a world position: under a parent at x = 100, reaching world 0 means a local x of
    // -100.
    runner.Move(t, {0, 0, 0}, 1);
    Tick(4);
    ExpectNear(t.Position(), {0, 0, 0});
    ExpectNear(t.LocalPosition(), {-100, 0, 0});
}

TEST_F(TweenTest, FadesAndColours) {
    GameObject& object = world.CreateObject("Toast", nullptr, TransformKind::Rect);
    auto& image = object.AddComponent<Image>();
    auto& group = object.AddComponent<CanvasGroup>();
    image.SetColor({1, 0, 0, 1});
    runner.Fade(group, 0, 1);
    runner.Colour(image, {0, 0, 1, 0.5f}, 1);
    Tick(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(image.GetColor(), (Color{0.5f, 0, 0.5f, 0.75f}));
    // Killing leaves the colour where it was, at alpha 0.75. The next fade starts there, and after
    // three of four ticks 0.75 * 0.25 = 0.1875 remains.
    runner.KillAll();
    Tick();
    runner.Fade(image, 0, 1);
    Tick(3);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.1875f) << "from the alpha it had";
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.5f) << "fading keeps the colour";
}

TEST_F(TweenTest, ControlsById) {
    GameObject& object = world.CreateObject("Wheel");
    runner.Scale(object.GetTransform(), {2, 2, 2}, 1).SetId("Spin").SetAutoKill(false);
    runner.Value(nullptr, 0, 10, 1, [this](float v) { value = v; }).SetId("Spin").SetAutoKill(false);
    runner.Value(nullptr, 0, 1, 1, [](float) {}).SetId("Other");
    Tick(2);
    // The calls by id return how many tweens they reached: two share "Spin", and an unknown id
    // gives 0.
    EXPECT_EQ(runner.Rewind("Spin"), 2);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3::One());
    // Rewind left both paused, and Complete still takes them to their end.
    EXPECT_EQ(runner.Complete("Spin"), 2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(runner.Kill("Other"), 1);
    EXPECT_EQ(runner.Kill("None"), 0);
    Tick();
    // The completed "Spin" tweens still count as active because auto-kill is off; "Other" has been
    // freed.
    EXPECT_EQ(runner.ActiveCount(), 2u);
}

// The runner gains a tween while it is updating. The new one must wait for the next tick, so
// second stays at -1 first and then reads 2.5.
TEST_F(TweenTest, TweensMadeInACallbackMoveFromTheNextTick) {
    float second = -1.0f;
    runner.Value(nullptr, 0, 1, 0.25f, [](float) {}).OnComplete([&] {
        runner.Value(nullptr, 0, 10, 1, [&](float v) { second = v; });
    });
    Tick();
    EXPECT_FLOAT_EQ(second, -1);
    Tick();
    EXPECT_FLOAT_EQ(second, 2.5f);
}

TEST_F(TweenTest, PathMovesAtAnEvenSpeedThroughItsPoints) {
    GameObject& parent = world.CreateObject("Area");
    parent.GetTransform().SetLocalPosition({0, 100, 0});
    GameObject& box = world.CreateObject("Box", &parent);
    Transform& t = box.GetTransform();
    // From (0,100,0): 30 up, then 10 right, 40 in all.
    runner.Path(t, {{0, 130, 0}, {10, 130, 0}}, 1);
    Tick();
    ExpectNear(t.Position(), {0, 110, 0});
    Tick(2);
    ExpectNear(t.Position(), {0, 130, 0});
    Tick();
    ExpectNear(t.Position(), {10, 130, 0});

    t.SetLocalPosition({0, 0, 0});
    // With the last argument true, the points are in the parent's space. Read as a world point,
    // {0, 0, 8} would pull the box down from y = 100, and halfway its local y would be -50 instead
    // of 0.
    runner.Path(t, {{0, 0, 8}}, 1, true);
    Tick(2);
    EXPECT_EQ(t.LocalPosition(), (Vector3{0, 0, 4}));
}

TEST(TypewriterTest, RichTagsTakeNoTimeAndAreClosed) {
    const std::string text = "Hi <color=#F7A523>+1金</color>!";
    TextTween tween(
        nullptr, [](const std::string&) {}, text, 1);
    // H, i, the space, +, 1, 金 and ! make seven: tags count for nothing, and a character of
    // several bytes counts once.
    ASSERT_EQ(tween.VisibleCount(), 7u);
    const std::vector<std::string> expected = {
        "",
        "H",
        "Hi",
        "Hi ",
        "Hi <color=#F7A523>+</color>",
        "Hi <color=#F7A523>+1</color>",
        "Hi <color=#F7A523>+1金</color>",
        "Hi <color=#F7A523>+1金</color>!",
    };
    // Prefix 3 ends right before the tag and leaves it out: an opening tag appears with the first
    // character inside it, and its closing tag is added at once.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tween.Prefix(i), expected[i]) << i;
    }
    // Brackets that open no tag are text.
    TextTween plain(
        nullptr, [](const std::string&) {}, "a < b <3 <>", 1);
    EXPECT_EQ(plain.VisibleCount(), 11u);
    EXPECT_EQ(plain.Prefix(5), "a < b");
}

TEST_F(TweenTest, TypewriterShowsTheGrowingText) {
    GameObject& label = world.CreateObject("Label");
    std::vector<std::string> shown;
    runner.Text(&label, "<b>abcd</b>", 1, [&](const std::string& s) { shown.push_back(s); });
    // Four visible characters in four ticks, one more each time. No tick falls on zero characters,
    // so no empty string is shown.
    Tick(4);
    EXPECT_EQ(shown, (std::vector<std::string>{"<b>a</b>", "<b>ab</b>", "<b>abc</b>", "<b>abcd</b>"}));
}

TEST_F(TweenTest, AKeptTypewriterRetypesANewTextFromEmpty) {
    GameObject& label = world.CreateObject("Label");
    std::vector<std::string> shown;
    TextTween& typing =
        runner.Text(&label, "<i>abcdefgh</i>", 1, [&](const std::string& s) { shown.push_back(s); });
    typing.SetAutoKill(false);
    Tick(4);
    ASSERT_EQ(shown.back(), "<i>abcdefgh</i>");
    // Shorter, with other tags: nothing of the longer text's tags or stops is left over.
    shown.clear();
    // Retype shows nothing by itself. The empty string in the list below comes from Restart, and
    // the other four entries from one tick each.
    typing.Retype("x<b>yz</b>w");
    typing.Restart();
    Tick(4);
    EXPECT_EQ(typing.VisibleCount(), 4u);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "x", "x<b>y</b>", "x<b>yz</b>", "x<b>yz</b>w"}));
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TweenTest, ARepathedPathStartsFromWhereTheTransformIsOnRestart) {
    GameObject& box = world.CreateObject("Box");
    Transform& t = box.GetTransform();
    PathTween& path = runner.Path(t, {{0, 40, 0}}, 1);
    path.SetAutoKill(false);
    int completions = 0;
    // Each completion flies on to the right, the way a drifting box starts its next float.
    path.OnComplete([&] {
        // The guard lets just the first completion fly on; without it the path would restart after
        // every run.
        if (++completions == 1) {
            path.Repath(std::vector<Vector3>{{10, 40, 0}, {10, 80, 0}});
            path.Restart();
        }
    });
    // The fourth tick completes the first path and restarts the tween from inside its own
    // callback, with the box still at the point it reached.
    Tick(4);
    ExpectNear(t.Position(), {0, 40, 0});
    // 10 right, then 40 up: 50 in all, so a quarter second moves 12.5.
    Tick();
    ExpectNear(t.Position(), {10, 42.5f, 0});
    Tick(3);
    ExpectNear(t.Position(), {10, 80, 0});
    EXPECT_EQ(completions, 2);
    // Auto-kill is off, so the tween outlives its second completion, and the plain reference to it
    // stays usable.
    EXPECT_TRUE(path.IsActive());
}

} // namespace
} // namespace brumbix::host
