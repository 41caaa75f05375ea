/*
 * Checks the shipped vehicles, game scene and effects by loading them as the game does and
 * measuring what comes out. Prefabs are fetched through the resource service by LoadNow, parsed by
 * LoadTemplate and instantiated into the test world, while the scene tests start from
 * LoadGameScene and work through the manager it provides. Waiting is done by stepping frames,
 * since loads, tweens and particles advance with them. The last test projects the vertices of each
 * turned model into canvas coordinates and compares them with the free area of the main screen,
 * with Shoot as an optional picture of the same view.
 */
#include "HumanFixture.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/flow/human/HumanAnimatorController.h"
#include "game/flow/human/HumanPartBehaviour.h"
#include "game/flow/human/RotationAnimation.h"
#include "game/flow/visual/IRoadSpeed.h"
#include "game/flow/visual/RoadSpeedControl.h"
#include "game/flow/visual/UICurrencyCollect.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/RoleTable.h"
#include "host/scene/Handle.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenAnimation.h"
#include "host/view3d/Camera.h"
#include "host/view3d/Light.h"
#include "host/view3d/MeshFilter.h"
#include "host/view3d/MeshRenderer.h"
#include "host/view3d/ParticleSystem.h"
#include "host/view3d/View3D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <set>

namespace brumbix::test {
namespace {

// The shipped models and scene, read through the built-in loader from content/.
class VehicleContentTest : public HumanFixture {
protected:
    // LoadNow depends on the folder and mode set here, so they come before any test body asks for
    // an asset.
    void SetUp() override {
        HumanFixture::SetUp();
        GameEntry::Localization().SetResourceMode(EResourceMode::Resources);
        GameEntry::Resource().SetContentFolder(ContentFolder());
        GameEntry::Resource().Initialize(EResourceMode::Resources);
    }

    // Turns the callback load into a plain call by stepping up to ten frames until the answer
    // arrives. The flag is kept apart from the pointer because a load can answer with null: that
    // returns null without a failure here, while no answer at all fails the expectation. Callers
    // check the pointer themselves.
    std::shared_ptr<host::Asset> LoadNow(const std::string& path) {
        bool answered = false;
        std::shared_ptr<host::Asset> loaded;
        GameEntry::Resource().LoadAsset(path, std::any(), [&](const auto& asset, const std::any&) {
            answered = true;
            loaded = asset;
        });
        for (int i = 0; i < 10 && !answered; ++i) {
            Frame();
        }
        EXPECT_TRUE(answered) << path;
        return loaded;
    }
};

TEST_F(VehicleContentTest, EveryRolesModelLoadsWithAGroupForEachOfItsParts) {
    const auto roles = GameEntry::Table().Role().GetAll();
    ASSERT_FALSE(roles.empty());
    for (const Tab_Role* role : roles) {
        const std::string path = "Entity/Car/" + role->ModelPath() + ".prefab";
        SCOPED_TRACE(path);
        const std::shared_ptr<host::Asset> asset = LoadNow(path);
        ASSERT_NE(asset, nullptr);
        // The loaded asset carries the template's source; LoadTemplate below parses it, and a
        // parse error is reported with its own text.
        const auto source = host::AssetAs<host::TemplateAsset>(asset);
        ASSERT_NE(source, nullptr);
        const host::TemplateLoad load = host::LoadTemplate(path, source->Source());
        ASSERT_TRUE(load) << load.error();
        host::GameObject* model = World().Instantiate(*load.value(), nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->GetComponent<HumanAnimatorController>(), nullptr);

        std::set<std::string> groups;
        for (HumanPartBehaviour* group : model->GetComponentsInChildren<HumanPartBehaviour>(true)) {
            const std::string& name = group->GetGameObject().Name();
            // insert().second is false for a name already in the set. Names have to be unique
            // because parts are matched to their groups by name, here and in the login test.
            EXPECT_TRUE(groups.insert(name).second) << "two groups named " << name;
            EXPECT_FALSE(group->MeshData().empty()) << name;
            for (const HumanPartMeshData& entry : group->MeshData()) {
                EXPECT_NE(entry.GetMeshRenderer(group->GetGameObject()), nullptr) << name;
            }
        }
        // Parts above the quality threshold are fixed: no record binds them, so their group is a plain one.
        const std::int32_t threshold = GameEntry::Table().Define().GetInt(15);
        for (const Tab_Culture* part : GameEntry::Table().Culture().GetPartsByRoleId(role->Id())) {
            const bool fixed = part->System() > threshold;
            // A set counts 0 or 1, so this checks both directions: a part whose System equals the
            // threshold must have a group, and one a single step above it must have none.
            EXPECT_EQ(groups.count(part->ModelName()), fixed ? 0u : 1u) << part->ModelName();
            if (fixed) {
                // A fixed part has no group but must still exist somewhere in the model under its
                // name.
                EXPECT_NE(model->FindDeep(part->ModelName()), nullptr) << part->ModelName();
            }
        }
        // Everything drawn has a mesh and a material of its own template.
        for (host::MeshRenderer* renderer : model->GetComponentsInChildren<host::MeshRenderer>(true)) {
            const host::GameObject& object = renderer->GetGameObject();
            const auto* filter = object.GetComponent<host::MeshFilter>();
            ASSERT_NE(filter, nullptr) << object.Name();
            EXPECT_NE(filter->Range(), nullptr) << object.Name();
            EXPECT_NE(renderer->GetSharedMaterial(), nullptr) << object.Name();
        }
        // Removed before the next role is loaded, so models do not pile up in the world.
        World().DestroyImmediate(model);
    }
}

TEST_F(VehicleContentTest, TheGameSceneHoldsTheViewTheModelManagerNeeds) {
    LoadGameScene();
    const auto* camera = host::Camera::Main(World());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetGameObject().Name(), "Main Camera");
    EXPECT_NE(root->Find("Camera_NormalScreen"), nullptr);
    EXPECT_NE(root->Find("Camera_FullScreen"), nullptr);
    EXPECT_NE(root->GetComponentInChildren<host::Light>(), nullptr);
    EXPECT_NE(root->Find("Road"), nullptr);
    // Compares object identity: the manager must refer to the scene's own Background, not merely
    // to some object.
    EXPECT_EQ(manager->Background(), root->Find("Background"));
    EXPECT_FALSE(manager->AnimationCurve().Empty());
    EXPECT_NE(manager->GetGameObject().GetComponent<RotationAnimation>(), nullptr);
}

TEST_F(VehicleContentTest, LoggingInShowsTheFirstRoleWithEveryPartBound) {
    LoadGameScene();
    // Created before the event is fired, so a finish reported straight away is still counted.
    EventLog log({static_cast<int>(EventID::LoadHumanMeshFinish)});
    GameEntry::Event().Fire(this, EventID::LoadHumanMesh);
    for (int i = 0; i < 10 && log.Count(EventID::LoadHumanMeshFinish) == 0; ++i) {
        Frame();
    }
    // Zero means the model was not ready within ten frames; more than one means the finish was
    // reported repeatedly for a single request.
    ASSERT_EQ(log.Count(EventID::LoadHumanMeshFinish), 1);
    host::GameObject* model = manager->CurrentKolvar();
    ASSERT_NE(model, nullptr);
    // Walks the parts of role 1 at that role's quality level. Each must find its group by model
    // name, and the group must carry the id of the same part, which shows that binding did not mix
    // up neighbours.
    for (const PartsData* part : Parts().GetPartsByRoleId(1, Roles().Get(1)->QualityLevel())) {
        host::GameObject* group = model->FindDeep(part->GetPartModelName());
        ASSERT_NE(group, nullptr) << part->GetPartModelName();
        EXPECT_EQ(group->GetComponent<HumanPartBehaviour>()->PartId(), part->Id());
    }
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

// The road is the scene's IRoadSpeed: its looping tween takes the speed, and its streaks show on taps.
TEST_F(VehicleContentTest, TheRoadRunsAtTheSpeedGivenAndShowsItsStreaksOnRequest) {
    LoadGameScene();
    Frame();
    // The cast gives null both when no road is registered and when the registered one is of
    // another type, so one assertion covers both.
    auto* road = dynamic_cast<RoadSpeedControl*>(IRoadSpeed::Instance());
    ASSERT_NE(road, nullptr);
    host::GameObject* lines = road->GetGameObject().Find("Lines");
    ASSERT_NE(lines, nullptr);
    road->SetRoadSpeedTimeScale(2.0f);
    ASSERT_NE(road->GetTweenAnimation(), nullptr);
    ASSERT_NE(road->GetTweenAnimation()->GetTween(), nullptr);
    EXPECT_FLOAT_EQ(road->GetTweenAnimation()->GetTween()->TimeScale(), 2.0f);
    // The height of the value does not matter, only that one frame at the new speed moves the
    // lines along z.
    const float z = lines->GetTransform().LocalPosition().z;
    Frame();
    EXPECT_NE(lines->GetTransform().LocalPosition().z, z);

    host::GameObject* fx = road->GetFXObject();
    ASSERT_NE(fx, nullptr);
    auto* streaks = fx->GetComponent<host::ParticleSystem>();
    ASSERT_NE(streaks, nullptr);
    EXPECT_FALSE(fx->ActiveSelf());
    road->ShowFX(true);
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_TRUE(streaks->IsPlaying());
    // A copy, not a reference, so it keeps the position from before the frame that follows.
    const host::Vector3 at = fx->GetChild(0)->GetTransform().LocalPosition();
    Frame();
    EXPECT_NE(fx->GetChild(0)->GetTransform().LocalPosition().z, at.z);
    road->ShowFX(false);
    EXPECT_FALSE(streaks->IsPlaying());
    // Stopping must put the first streak away as well as end the playing state; showing again must
    // bring that same child back.
    EXPECT_FALSE(fx->GetChild(0)->ActiveSelf());
    road->ShowFX(true);
    EXPECT_TRUE(fx->GetChild(0)->ActiveSelf());
}

// A burst makes a share of maxIcon icons for its count (at least minIcon), ignores a second start while
// it runs, flies them to the target and goes with them.
TEST_F(VehicleContentTest, ACurrencyBurstFliesItsIconsToTheCounterAndEnds) {
    host::GameObject& effect = World().CreateObject("CoinEffect");
    host::GameObject& model = effect.CreateChild("Icon");
    auto& burst = effect.AddComponent<UICurrencyCollect>();
    // The path matches the name of the child created above, which serves as the model for the
    // icons.
    burst.prefab.SetPath("Icon");
    burst.maxIcon = 20;
    burst.minIcon = 3;
    burst.maxCurrency = 1000;
    // The share is count / maxCurrency of maxIcon, held between minIcon and maxIcon: 500 of 1000
    // gives 10 of 20, 10000 is cut to 20, and 0 and -5 are raised to 3.
    for (const auto& [count, icons] :
         std::vector<std::pair<int, int>>{{0, 3}, {500, 10}, {10000, 20}, {-5, 3}}) {
        EXPECT_EQ(burst.IconCount(count), icons) << count;
    }
    // A constant point takes chance out of where the icons scatter. The setter is static, so the
    // value outlives this burst and is cleared further down for the tests that follow.
    UICurrencyCollect::SetRandomPoint([] { return host::Vector3{1, 0, 0}; });
    // The handle turns false once the object is destroyed. After the run below, the references to
    // the effect and its burst are dead and this handle is the one thing left to ask.
    const host::Handle<host::GameObject> alive(&effect);
    const host::Vector3 to{5, 7, 0};
    burst.BoombToCollectCurrency(500, to);
    // Started while the first burst runs. It would make 20 icons on its own, so the count of 10
    // below proves that it was ignored.
    burst.BoombToCollectCurrency(10000, to);
    ASSERT_NE(burst.ParentOfCurrency(), nullptr);
    EXPECT_EQ(burst.ParentOfCurrency()->ChildCount(), 10u);
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_EQ(effect.ChildCount(), 2u); // the model and one parent of icons
    // The three phases are in seconds and RunFor takes milliseconds; the extra 200 leaves room for
    // the last frames and the destruction. The sum is worked out before the run starts, while the
    // burst still exists.
    RunFor(static_cast<int>((burst.timeToBoom + burst.timeToStop + burst.timeToCollect) * 1000) + 200);
    UICurrencyCollect::SetRandomPoint({});
    EXPECT_FALSE(alive);
    (void)model;
}

// The main screen's free space for the model, in canvas units (1080 x 1920) from the top-left corner:
// below the role's name panel, above the tabs, between the two columns of side buttons.
constexpr float kViewTop = 466.0f;
constexpr float kViewBottom = 1000.0f;
constexpr float kViewLeft = 164.0f;
constexpr float kViewRight = 916.0f;

// Writes what the camera shows of the scene, with the screen's bars shaded, as FOLDER/vehicle-NAME.png.
void Shoot(const host::World& world, const std::string& folder, const std::string& name) {
    // Half of the 1080 x 1920 canvas with the same proportions, so the picture frames the model
    // just as the measurement does.
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // ASSERT leaves this function only, not the test that called it, and needs a void return type.
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 24, 28, 38, 255);
    SDL_RenderClear(renderer);
    host::View3D view;
    view.Render(*renderer, world, kWidth, kHeight);
    // Blending has to be on for the alpha of 170 to count; without it the bars would cover the
    // model completely and hide where it crosses a limit.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 30, 60, 170);
    const float s = kWidth / 1080.0f;
    // With s = 0.5 the top bar covers y 0 to 233 and the bottom one 500 to 960. The side bars
    // cover x 0 to 82 and 458 to 540, and span just the 267 pixels between the other two, so no
    // corner is shaded twice.
    const SDL_FRect bars[] = {
        {0, 0, kWidth, kViewTop * s},
        {0, kViewBottom * s, kWidth, kHeight - kViewBottom * s},
        {0, kViewTop * s, kViewLeft * s, (kViewBottom - kViewTop) * s},
        {kViewRight * s, kViewTop * s, kWidth - kViewRight * s, (kViewBottom - kViewTop) * s}};
    SDL_RenderFillRectsF(renderer, bars, 4);
    // SDL may queue drawing calls; presenting carries them out on the surface before it is saved.
    SDL_RenderPresent(renderer);
    EXPECT_EQ(IMG_SavePNG(surface, (folder + "/vehicle-" + name + ".png").c_str()), 0) << IMG_GetError();
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Every role's finished model, turned all the way round, stays within the screen's free space; with
// BRUMBIX_VEHICLE_SHOTS set to a folder, each is also drawn there.
TEST_F(VehicleContentTest, EveryFinishedModelFitsBetweenTheTopBarAndTheTabsAsItTurns) {
    LoadGameScene();
    // Null when the variable is not set, in which case no picture is drawn.
    const char* shots = std::getenv("BRUMBIX_VEHICLE_SHOTS");
    const host::Camera* camera = host::Camera::Main(World());
    ASSERT_NE(camera, nullptr);
    // Models are hung under the manager's object, so turning it turns them about the same point as
    // in the game scene.
    host::GameObject& turner = manager->GetGameObject();
    for (const Tab_Role* role : GameEntry::Table().Role().GetAll()) {
        const std::string path = "Entity/Car/" + role->ModelPath() + ".prefab";
        SCOPED_TRACE(path);
        const auto source = host::AssetAs<host::TemplateAsset>(LoadNow(path));
        ASSERT_NE(source, nullptr);
        const host::TemplateLoad load = host::LoadTemplate(path, source->Source());
        ASSERT_TRUE(load) << load.error();
        host::GameObject* model = World().Instantiate(*load.value(), &turner);
        ASSERT_NE(model, nullptr);
        for (HumanPartBehaviour* group : model->GetComponentsInChildren<HumanPartBehaviour>(true)) {
            for (HumanPartMeshData& entry : group->MeshData()) {
                // Sets each mesh straight to full progress, without levelling any part through its
                // record.
                entry.UpdateProgress(group->GetGameObject(), 1.0f);
            }
        }
        // Reversed extremes, so the first vertex replaces all four. If no vertex were projected,
        // the four limit checks would pass, but the fill check would fail because its spans would
        // be hugely negative.
        float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
        // Takes 24 positions, from 0 to 345 degrees. The extremes are gathered over all of them,
        // so one bad angle is enough to fail the model.
        for (int angle = 0; angle < 360; angle += 15) {
            turner.GetTransform().SetLocalEulerAngles({0, static_cast<float>(angle), 0});
            for (host::MeshRenderer* renderer : model->GetComponentsInChildren<host::MeshRenderer>(false)) {
                const auto* filter = renderer->GetGameObject().GetComponent<host::MeshFilter>();
                if (filter == nullptr || !filter->GetMesh()) {
                    continue;
                }
                const host::Transform& at = renderer->GetGameObject().GetTransform();
                // Projects the vertices themselves, since the corners of a bounding box could
                // stick out of the area where the model does not.
                for (const host::Vector3& v : filter->GetMesh()->Vertices()) {
                    const host::Vector3 p = camera->WorldToScreenPoint(at.TransformPoint(v), 1080, 1920);
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    // Screen y is turned round to count from the top, as the limits do: a point at
                    // y 1454 becomes 466, exactly the upper limit.
                    top = std::min(top, 1920.0f - p.y);
                    bottom = std::max(bottom, 1920.0f - p.y);
                }
            }
        }
        // The free area is 752 wide and 534 high, so the fill check below asks for a span above
        // 376 units across or 267 down.
        EXPECT_GE(top, kViewTop);
        EXPECT_LE(bottom, kViewBottom);
        EXPECT_GE(left, kViewLeft);
        EXPECT_LE(right, kViewRight);
        // Not lost in it either: it fills at least half its width or its height.
        EXPECT_GT(
            std::max((right - left) / (kViewRight - kViewLeft), (bottom - top) / (kViewBottom - kViewTop)),
            0.5f);
        if (shots != nullptr) {
            // One fixed angle for all pictures, so they can be compared. The next model's loop
            // starts by setting the angle back to 0.
            turner.GetTransform().SetLocalEulerAngles({0, 210, 0});
            Shoot(World(), shots, role->ModelPath());
        }
        // Shoot renders the whole world, so a model left behind would show up in the next role's
        // picture.
        World().DestroyImmediate(model);
    }
}

} // namespace
} // namespace brumbix::test
