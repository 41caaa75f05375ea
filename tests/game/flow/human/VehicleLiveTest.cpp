#include "HumanFixture.h"
#include "framework/core/timer/TimerManager.h"
#include "game/flow/human/ActionParamBehaviour.h"
#include "game/flow/human/CarPaint.h"
#include "game/flow/human/HumanPartBehaviour.h"
#include "game/flow/human/ReplaceMaterils.h"
#include "game/flow/human/RotationAnimation.h"
#include "game/state/parts/PartsData.h"
#include "host/HostServices.h"
#include "host/animation/Animator.h"
#include "host/scene/ComponentSettings.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/UiSystem.h"
#include "host/view3d/Camera.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshRenderer.h"

#include <random>

namespace brumbix::test {
namespace {

// Comet's frame (two renderers with their own ranges, the second with a finished look) and its locked
// wheels.
constexpr const char* kModel = R"({"name": "Comet", "children": [
    {"name": "Comet_Frame", "components": [{"type": "HumanPartBehaviour", "meshData": [
        {"renderer": "Rail", "startValue": 0.2, "endValue": 0.8}, {"renderer": "Plate", "startValue": 0, "endValue": 1}]}],
     "children": [
        {"name": "Rail", "components": [{"type": "MeshRenderer", "material": {"shader": "RuziZazi/mesh_specular"}}]},
        {"name": "Plate", "components": [{"type": "MeshRenderer", "material": {"shader": "RuziZazi/mesh_specular"}},
            {"type": "ReplaceMaterils", "normalMaterial": {"name": "Done", "shader": "VorsketShader/car/carMainBody_decal"}}]}]},
    {"name": "Comet_Wheels", "components": [{"type": "HumanPartBehaviour", "meshData": [{"renderer": "Tyres"}]}],
     "children": [{"name": "Tyres", "components": [{"type": "MeshRenderer", "material": {"shader": "RuziZazi/mesh_specular"}}]}]}]})";

const host::Material* MaterialAt(host::GameObject* model, std::string_view path) {
    return model->Find(path)->GetComponent<host::MeshRenderer>()->GetSharedMaterial();
}

class VehicleLiveTest : public HumanFixture {
protected:
    host::GameObject* Load() {
        HeldLoader& loader = HoldLoads();
        LoadGameScene();
        GameEntry::Event().FireNow(this, EventID::LoadHumanMesh);
        EXPECT_EQ(loader.requests.size(), 1u);
        loader.Answer(ModelAsset("Entity/Car/Comet.prefab", kModel));
        Drain();
        return manager->CurrentKolvar();
    }
};

// What the model shows follows the records in the same session: levels bought, a part unlocked.
TEST_F(VehicleLiveTest, PartsBuildUpWithTheirLevelsAndAppearWhenUnlockedWithoutAReload) {
    host::GameObject* model = Load();
    ASSERT_NE(model, nullptr);
    PartsData& frame = *Parts().Get(1101);
    const int max = frame.GetMaxLevel();
    ASSERT_GE(max, 4);

    struct Case {
        const char* edge;
        int level;
    };
    // Locked wheels are hidden; the frame's level 40 unlocks them, and they appear without a reload.
    EXPECT_FALSE(model->Find("Comet_Wheels/Tyres")->ActiveSelf());
    const Case cases[] = {{"a new game's level 0", 0}, {"level 1", 1}, {"half", max / 2}, {"max", max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        if (c.level > frame.CurrentLevel()) {
            frame.AddLevel(c.level - frame.CurrentLevel());
            Drain();
        }
        ASSERT_EQ(frame.CurrentLevel(), c.level);
        const float curve = HumanManager::GetAnimCurve(frame.GetProgress());
        const float rail = c.level == max ? 1.0f : 0.2f + 0.6f * curve;
        const float plate = c.level == max ? 1.0f : curve;
        EXPECT_TRUE(model->Find("Comet_Frame/Rail")->ActiveSelf());
        EXPECT_NEAR(MaterialAt(model, "Comet_Frame/Rail")->GetFloat("_Progress"), rail, 1e-4f);
        // The finished part wears its finished look.
        EXPECT_EQ(MaterialAt(model, "Comet_Frame/Plate")->Name() == "Done", c.level == max);
        if (c.level != max) {
            EXPECT_NEAR(MaterialAt(model, "Comet_Frame/Plate")->GetFloat("_Progress"), plate, 1e-4f);
        }
    }

    ASSERT_FALSE(Parts().Get(1102)->IsLock());
    EXPECT_TRUE(model->Find("Comet_Wheels/Tyres")->ActiveSelf());
    EXPECT_NEAR(MaterialAt(model, "Comet_Wheels/Tyres")->GetFloat("_Progress"),
                HumanManager::GetAnimCurve(0.0f), 1e-4f);
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

// A role's or a refit's paint: ten fields for car bodies, four for glass; a string short of fields or
// with a field that does not read is refused whole with a clear message, and the paint stays as it was.
TEST(CarPaintTest, PaintStringsOfBothLengthsApplyAndBadOnesKeepThePaint) {
    const std::string body =
        "1,1,1,1^0.8,0.1,0.1,1^0.6,0.6,0.6,1^0.8,32,1,1^0.8,0.1,0.1,1^1,0.3,0.3,1^2^1^0^0.5";
    const std::string glass = "1,1,1,1^0.2,0.4,0.6,1^0.5,0.5,0.5,1^0.5,0.7,0.9,0.4";
    struct Case {
        const char* what;
        const char* shader;
        std::string paint;
        bool applied;
        const char* error;
    };
    const Case cases[] = {
        {"a body paint", "VorsketShader/car/carMainBody_decal", body, true, ""},
        {"a normal-map body", "VorsketShader/car/carNM_cube", body, true, ""},
        {"a glass paint", "VorsketShader/UNLIT/carglass_rfx", glass, true, ""},
        {"a glass paint on a body", "VorsketShader/car/carNM", glass, false, "has 4 fields"},
        {"nine fields", "VorsketShader/car/carNM", body.substr(0, body.rfind('^')), false, "has 9 fields"},
        {"a vector of three", "VorsketShader/UNLIT/carglass", "1,1,1^0,0,0,1^0,0,0,1^1,1,1,1", false,
         "field 0"},
        {"a word for a number", "VorsketShader/car/carNM", body.substr(0, body.size() - 3) + "^x", false,
         "field 9"},
        {"empty", "VorsketShader/car/carNM", "", false, "has 1 fields"},
        {"another shader", "RuziZazi/mesh_specular", "junk", true, ""},
    };
    const host::Vector4 before{0.3f, 0.3f, 0.3f, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Material material(c.shader);
        material.SetVector("AreaColor", before);
        const host::Result<void> applied = CarPaint::Apply(&material, c.paint);
        EXPECT_EQ(applied.ok(), c.applied);
        EXPECT_NE(applied.error().find(c.error), std::string::npos) << applied.error();
        const host::Vector4 area = material.GetVector("AreaColor");
        const bool painted = c.applied && CarPaint::KindOf(c.shader) != CarPaint::Kind::None;
        EXPECT_EQ(area.x != before.x, painted);
    }
    host::Material car("VorsketShader/car/carMainBody_decal");
    ASSERT_TRUE(CarPaint::Apply(&car, body));
    EXPECT_FLOAT_EQ(car.GetVector("specularParams").y, 32.0f);
    EXPECT_FLOAT_EQ(car.GetFloat("decalAmbientIntensity"), 0.5f);
    host::Material window("VorsketShader/UNLIT/carglass");
    ASSERT_TRUE(CarPaint::Apply(&window, glass));
    EXPECT_FLOAT_EQ(window.GetColor("glassColor").w, 0.4f);
}

// The idle cycle's next move is drawn by weight: with weights 2 and 1 the draws 0 and 1 give the first,
// 2 the second, and over many seeded draws the first comes about twice as often.
TEST_F(VehicleLiveTest, TheNextActionIsDrawnByWeightFromTheRandomSource) {
    ActionParamBehaviour behaviour;
    const host::Result<void> read =
        behaviour.Read(nlohmann::json::parse(R"({"actionType": 1, "actions": [[3, 2], [6, 1]]})"));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(behaviour.MaxWidget, 3);
    for (const auto& [draw, action] : std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 6}}) {
        ActionParamBehaviour::SetRandomSource([draw = draw](int n) { return draw < n ? draw : n - 1; });
        behaviour.OnRandomIdle();
        EXPECT_EQ(behaviour.m_NextActionId, action) << draw;
    }
    std::mt19937 engine(20);
    ActionParamBehaviour::SetRandomSource(
        [&engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); });
    int first = 0;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        behaviour.OnRandomIdle();
        first += behaviour.m_NextActionId == 3 ? 1 : 0;
    }
    ActionParamBehaviour::SetRandomSource({});
    EXPECT_NEAR(static_cast<double>(first) / kDraws, 2.0 / 3.0, 0.03);
    EXPECT_FALSE(behaviour.Read(nlohmann::json::parse(R"({"actions": [[3, -1]]})")));
}

// The animator enters the state "Action" names, the state's behaviour sets it back to 0, and once the
// clip has played the drawn action follows; the delay timer of an idle state ends with its model.
TEST_F(VehicleLiveTest, StatesFollowTheActionAndTheirTimersEndWithTheModel) {
    host::GameObject& model = World().CreateObject("Model");
    const nlohmann::json controller = nlohmann::json::parse(R"({"controller": {"entry": 2, "states": [
        {"name": "Idle", "value": 2, "clip": {"length": 1, "loop": true},
         "behaviours": [{"type": "ActionParamBehaviour", "actionType": 2, "delayTime": 5000, "actions": [[4, 1]]}]},
        {"name": "ClickBody", "value": 4, "clip": {"length": 0.4, "tracks": [{"path": "", "scale": [[0, 1, 1, 1], [0.2, 1, 0.5, 1], [0.4, 1, 1, 1]]}]},
         "behaviours": [{"type": "ActionParamBehaviour", "actionType": 1, "actions": [[2, 1]]}]}]}})");
    host::ComponentSettings settings(controller, "test");
    auto& animator = model.AddComponent<host::Animator>();
    animator.ReadSettings(settings);
    ASSERT_TRUE(settings.Ok()) << settings.Error();
    const int timers = GameEntry::Timer().Count();
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateValue(), 2);
    EXPECT_EQ(GameEntry::Timer().Count(), timers + 1);

    animator.SetInteger("Action", 4);
    animator.Step(0.1f);
    EXPECT_EQ(animator.CurrentStateValue(), 4);
    EXPECT_EQ(animator.GetInteger(), 0);
    animator.Step(0.2f);
    EXPECT_NEAR(model.GetTransform().LocalScale().y, 0.5f, 1e-4f);
    animator.Step(0.25f); // the clip has played through: back to idle
    animator.Step(0.01f);
    EXPECT_EQ(animator.CurrentStateValue(), 2);

    // The idle state's delay timer is running; the model goes and takes it along (closed timers leave
    // at the timers' next pass, long before the 5 s delay).
    EXPECT_GT(GameEntry::Timer().Count(), timers);
    World().DestroyImmediate(&model);
    RunFor(100);
    EXPECT_EQ(GameEntry::Timer().Count(), timers);
    RunFor(6000);
}

// A drag turns by its share of the screen width, slow ones too; the inertia after it carries as far at
// any frame rate; a pinch zooms between the two fields of view.
TEST_F(VehicleLiveTest, DragStepsInertiaPerFrameTimeAndPinchLimits) {
    host::GameObject& holder = World().CreateObject("Turner");
    auto& turn = holder.AddComponent<RotationAnimation>();
    turn.m_ScreenWidth = 1080.0f;
    turn.m_HandRotationSpeed = 200.0f;
    turn.m_AutoRotationSpeed = 0.0f;
    struct Drag {
        float dx;
        float step;
        int dir;
    };
    for (const Drag& d : {Drag{1.0f, 200.0f / 1080.0f, 1}, Drag{-16.2f, -3.0f, -1}, Drag{0.0f, 0.0f, -1}}) {
        holder.GetTransform().SetLocalEulerAngles({});
        turn.OnFinger(d.dx);
        EXPECT_NEAR(-holder.GetTransform().LocalEulerAngles().y, d.step, 1e-3f) << d.dx;
        EXPECT_EQ(turn.RotationDir(), d.dir) << d.dx;
        EXPECT_NEAR(turn.InertiaSize(), std::abs(d.step), 1e-3f);
    }

    // After a -3 degree step the inertia adds the same turn at 30 and at 60 frames a second.
    turn.m_AnimationCurve = host::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    const auto inertia = [&](float fps) {
        holder.GetTransform().SetLocalEulerAngles({});
        turn.OnFinger(-16.2f);
        holder.GetTransform().SetLocalEulerAngles({});
        for (int i = 0; i < static_cast<int>(fps * 1.5f); ++i) {
            turn.AutoRotation(1.0f / fps);
        }
        EXPECT_GT(turn.InertiaTime(), 1.0f);
        return holder.GetTransform().LocalEulerAngles().y;
    };
    const float at30 = inertia(30.0f);
    const float at60 = inertia(60.0f);
    EXPECT_GT(at30, 10.0f); // direction -1: the y angle grows
    EXPECT_NEAR(at60, at30, at30 * 0.05f);

    host::GameObject& cameraObject = World().CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<host::Camera>();
    turn.SetCamera(&camera);
    struct Pinch {
        float from, scale, to;
    };
    for (const Pinch& p :
         {Pinch{60, 0.5f, 30}, Pinch{30, 0.5f, 25}, Pinch{60, 1.5f, 70}, Pinch{40, 1.0f, 40}}) {
        camera.SetFieldOfView(p.from);
        turn.OnZoomFinger(p.scale);
        EXPECT_FLOAT_EQ(camera.FieldOfView(), p.to) << p.from << " x" << p.scale;
    }
}

// One finger (the mouse) in the upper half of the screen turns the model and lets go into inertia; a
// press in the lower half (the part list) does not.
TEST_F(VehicleLiveTest, AOneFingerDragInTheUpperHalfTurnsTheModel) {
    host::GameObject& holder = World().CreateObject("Turner");
    auto& turn = holder.AddComponent<RotationAnimation>();
    host::UiSystem& ui = Host().Ui();
    const auto frame = [&] {
        Frame();
        ui.EndFrame();
    };
    frame(); // the turning starts and takes its touch reader
    turn.m_AutoRotationSpeed = 0.0f;
    const float width = static_cast<float>(ui.ScreenWidth());
    const float height = static_cast<float>(ui.ScreenHeight());
    host::InputDispatcher& input = ui.Input();

    const host::Vector2 upper{width * 0.5f, height * 0.75f};
    input.PointerDown(0, upper);
    frame();
    EXPECT_TRUE(turn.IsHand());
    input.PointerMove(0, upper + host::Vector2{width * 0.1f, 0.0f});
    frame();
    EXPECT_NEAR(holder.GetTransform().LocalEulerAngles().y, -turn.m_HandRotationSpeed * 0.1f, 0.01f);
    input.PointerUp(0, upper + host::Vector2{width * 0.1f, 0.0f});
    frame();
    EXPECT_FALSE(turn.IsHand());
    EXPECT_LT(turn.InertiaTime(), 1.0f);

    const host::Vector2 lower{width * 0.5f, height * 0.25f};
    holder.GetTransform().SetLocalEulerAngles({});
    turn.SetIsPlay(false);
    input.PointerDown(0, lower);
    frame();
    input.PointerMove(0, lower + host::Vector2{width * 0.1f, 0.0f});
    frame();
    EXPECT_FALSE(turn.IsHand());
    EXPECT_FLOAT_EQ(holder.GetTransform().LocalEulerAngles().y, 0.0f);
    input.PointerUp(0, lower);
    frame();
}

} // namespace
} // namespace brumbix::test
