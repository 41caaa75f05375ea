/*
 * Plays tweens described in a template and checks what they do to their objects. The fixture loads
 * one panel, instantiates it in a world and advances a runner in quarter seconds, so each expected
 * value follows from the ticks passed. The tests cover automatic play, pausing, restart and rewind
 * by id, copies of a panel, and the notice a parent component gets at the end. The last tests need
 * no panel: they load faulty settings and restart a tween where no runner exists.
 */
#include "host/tween/TweenAnimation.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/RectTransform.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "host/tween/TweenFinishTarget.h"
#include "host/tween/TweenRunner.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Text.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::host {

// Stands for a window's component: hears the end of its template's tweens.
class FinishProbe : public CopyableComponent<FinishProbe>, public TweenFinishTarget {
public:
    void OnTweenPlayFinish(GameObject& tweened) override { finished.push_back(tweened.Name()); }
    std::vector<std::string> finished;
};
// Registration lets the template below create this component by its type name.
BRUMBIX_REGISTER_COMPONENT(FinishProbe);

namespace {

// Both tweens on Body share one id, but only the scale plays by itself; the move waits for a
// restart and acts on Lid. Toast has a group and a text, so there are two things a fade could act
// on. Spin loops back and forth without end.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "components": [ { "type": "FinishProbe" } ],
  "children": [
    { "name": "Body",
      "components": [
        { "type": "TweenAnimation", "id": "Box_Open", "kind": "scale", "from": [0, 0, 0], "to": [2, 2, 2],
          "duration": 1, "notifyFinish": true },
        { "type": "TweenAnimation", "id": "Box_Open", "kind": "move", "target": "Lid", "to": [0, 40, 0],
          "duration": 0.5, "autoPlay": false, "ease": "InQuad" }
      ],
      "children": [ { "name": "Lid" } ] },
    { "name": "Toast", "rect": {},
      "components": [
        { "type": "Text", "color": [1, 1, 1, 1] },
        { "type": "CanvasGroup" },
        { "type": "TweenAnimation", "id": "Fade", "kind": "fade", "from": 1, "to": 0, "duration": 1 },
        { "type": "TweenAnimation", "id": "Tint", "kind": "colour", "to": [0, 0, 0, 1], "duration": 1 } ] },
    { "name": "Spin", "rect": {},
      "components": [
        { "type": "TweenAnimation", "id": "Spin_StartId", "kind": "anchorMove", "to": [10, 0],
          "from": [0, 0], "duration": 1, "loops": -1, "loopType": "Yoyo", "autoPlay": false } ] }
  ]
})";

class TweenAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        TemplateLoad load = LoadTemplate("Panel", kPanel);
        ASSERT_TRUE(load) << load.error();
        prefab = std::move(load).value();
        panel = world.Instantiate(*prefab, nullptr);
        body = panel->Find("Body");
        lid = panel->Find("Body/Lid");
    }
    // A quarter of a second is exact in binary, so repeated ticks add up without rounding error.
    void Tick(int quarters = 1) {
        for (int i = 0; i < quarters; ++i) {
            runner.Update(0.25f);
        }
    }
    std::vector<TweenAnimation*> BodyTweens() const {
        return body->GetComponentsInChildren<TweenAnimation>(true);
    }

    World world;
    // Declared after the world it refers to, so it is built later and destroyed earlier.
    TweenRunner runner{world};
    std::unique_ptr<Template> prefab;
    GameObject* panel = nullptr;
    GameObject* body = nullptr;
    GameObject* lid = nullptr;
};

TEST_F(TweenAnimationTest, AutoPlaysAndTellsTheWindowItsEnd) {
    auto& probe = *panel->GetComponent<FinishProbe>();
    Tick(2);
    // Half of the one second from 0 to 2 gives 1.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(lid->GetTransform().LocalPosition(), Vector3{});
    Tick(2);
    // The fade and tint end at the same moment but do not ask for a notice, so only Body is
    // listed.
    EXPECT_EQ(probe.finished, (std::vector<std::string>{"Body"}));
    ASSERT_NE(BodyTweens()[0]->GetTween(), nullptr) << "kept for a restart";

    // Shown again: plays from the beginning.
    body->SetActive(false);
    body->SetActive(true);
    // The start value is back as soon as the object is active again, before any tick.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 0);
    Tick(4);
    EXPECT_EQ(probe.finished.size(), 2u);
}

TEST_F(TweenAnimationTest, FadesTheGroupBeforeTheGraphic) {
    GameObject* toast = panel->Find("Toast");
    Tick(2);
    EXPECT_FLOAT_EQ(toast->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    // The fade went to the group, so the text keeps its alpha of 1. Only the tint, halfway from
    // white to black, has changed it.
    EXPECT_EQ(toast->GetComponent<Text>()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(TweenAnimationTest, PausesWhileInactive) {
    Tick();
    body->SetActive(false);
    Tick(8);
    // One tick took the scale to 0.5; the eight ticks while inactive would have finished it.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(TweenAnimationTest, RestartAndRewindById) {
    TweenAnimation& any = *BodyTweens()[0];
    Tick(2);
    // The count includes the move on Lid, although it has not played yet.
    EXPECT_EQ(any.RewindById("Box_Open"), 2);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 0);
    Tick(2);
    // Rewinding also stops the tween, so ticks no longer move it.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 0);

    EXPECT_EQ(any.RestartById("Box_Open"), 2);
    Tick(2);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1);
    // The restart also starts the tween that does not play by itself. It lasts half a second, so
    // two ticks bring it to its end.
    EXPECT_FLOAT_EQ(lid->GetTransform().LocalPosition().y, 40);
    // Spin lies beside Body and not under it, so its id is not found from here.
    EXPECT_EQ(any.RestartById("Spin_StartId"), 0) << "only below the component's object";

    auto& spin = *panel->Find("Spin")->GetComponent<TweenAnimation>();
    EXPECT_EQ(spin.RestartById("Spin_StartId"), 1);
    Tick(6);
    // Six ticks are 1.5 seconds: one second out to 10, then half of the way back.
    EXPECT_FLOAT_EQ(panel->Find("Spin")->GetRectTransform()->AnchoredPosition().x, 5);
    spin.GetTween()->SetTimeScale(2);
    Tick();
    // At double speed one tick covers half a second, which completes the way back to 0.
    EXPECT_FLOAT_EQ(panel->Find("Spin")->GetRectTransform()->AnchoredPosition().x, 0);
    spin.Complete();
    EXPECT_TRUE(spin.GetTween()->IsPlaying()) << "an endless tween has no end";
}

TEST_F(TweenAnimationTest, CopiesShareNoTween) {
    GameObject* copy = world.Instantiate(*panel, nullptr);
    Tick(2);
    // Killing the copy's tween must not touch the original, whose scale still ends after the
    // fourth tick and is reported once.
    copy->Find("Body")->GetComponent<TweenAnimation>()->Kill();
    Tick(2);
    EXPECT_EQ(panel->GetComponent<FinishProbe>()->finished.size(), 1u);
    EXPECT_TRUE(copy->GetComponent<FinishProbe>()->finished.empty());
    world.DestroyImmediate(copy);
    Tick();
    // Tweens that have reached their end still count, as they are kept for a restart. Those of Lid
    // and Spin have not been started and are not included.
    EXPECT_EQ(runner.ActiveCount(), 3u) << "the original's scale, fade and tint";
}

TEST(TweenAnimationSettingsTest, RefusesBadSettings) {
    // The number of values must suit the kind: three for a scale, two for an anchor move, four for
    // a colour. "from" is held to the same count as "to".
    const struct {
        const char* component;
        const char* error;
    } cases[] = {
        {R"({"type": "TweenAnimation", "kind": "spin", "to": 1})", "unknown tween kind \"spin\""},
        {R"({"type": "TweenAnimation", "kind": "scale", "to": [1, 1]})", "\"to\" must hold 3 numbers"},
        {R"({"type": "TweenAnimation", "kind": "anchorMove", "to": [1, 1], "from": 2})",
         "\"from\" must hold 2"},
        {R"({"type": "TweenAnimation", "to": [1, 1, 1], "ease": "Wobble"})", "unknown ease \"Wobble\""},
        {R"({"type": "TweenAnimation", "to": [1, 1, 1], "loopType": "PingPong"})", "unknown loop type"},
        {R"({"type": "TweenAnimation", "kind": "colour", "to": [1, 1, 1]})", "\"to\" must hold 4 numbers"},
    };
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"name": "A", "components": [)") + c.component + "]}";
        const TemplateLoad load = LoadTemplate("A", json);
        EXPECT_FALSE(load) << c.component;
        // Only part of the message is compared, so the loader may add where the error occurred.
        EXPECT_NE(load.error().find(c.error), std::string::npos) << load.error();
    }
}

TEST(TweenAnimationSettingsTest, WithoutARunnerItSaysSoOnce) {
    test::LogCapture log;
    World world;
    // No runner is created for this world. Both restarts run into that, but the log must hold a
    // single message; the id in it is empty because none was set.
    auto& animation = world.CreateObject("Lonely").AddComponent<TweenAnimation>();
    animation.Restart();
    animation.Restart();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Tween \"\" on Lonely has no tween runner"}));
}

} // namespace
} // namespace brumbix::host
