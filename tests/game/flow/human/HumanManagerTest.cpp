/*
 * Follows the role's model from the load request to the shown object. An event makes the manager
 * ask for the current role's asset. The answer, given by hand through the held loader, builds the
 * model under the manager, binds its groups to the parts and releases the model it replaces. The
 * finish event is queued, so tests drain before counting it, and the unlock show delays it
 * further. Other tests cover failed and late loads, the camera placements, the advance show and
 * the build-up curve.
 */
#include "HumanFixture.h"
#include "framework/core/event/EventData.h"
#include "game/flow/human/EHumanAnim.h"
#include "game/flow/human/HumanAnimatorController.h"
#include "game/flow/human/HumanPartBehaviour.h"
#include "game/flow/human/ReplaceMaterils.h"
#include "game/flow/human/RotationAnimation.h"
#include "game/state/event/ApplicationEvent.h"
#include "game/state/event/UIEvent.h"
#include "host/asset/TextAsset.h"
#include "host/view3d/MeshRenderer.h"

namespace brumbix::test {
namespace {

// One renderer per group: Frame is unlocked at a new game, Wheels locked, and no part is named Bogus.
std::string Model(const std::string& name) {
    // The mesh entry names its renderer by the child's name and draws it from 0.1 to 1 as the part
    // is built.
    const auto group = [](const std::string& groupName) {
        return R"({"name": ")" + groupName +
               R"(", "components": [{"type": "HumanPartBehaviour", "meshData": [{"renderer": "Mesh", "startValue": 0.1, "endValue": 1}]}],
                  "children": [{"name": "Mesh", "components": [{"type": "MeshRenderer", "material": {"shader": "RuziZazi/mesh_specular"}}]}]})";
    };
    return R"({"name": ")" + name + R"(", "children": [)" + group("Comet_Frame") + "," +
           group("Comet_Wheels") + "," + group("Comet_Bogus") + "]}";
}

HumanPartBehaviour* Group(host::GameObject* model, std::string_view name) {
    // Null at any step gives null, so a missing model or group can be tested by the caller.
    host::GameObject* object = model != nullptr ? model->Find(name) : nullptr;
    return object != nullptr ? object->GetComponent<HumanPartBehaviour>() : nullptr;
}

float Progress(host::GameObject* model, std::string_view group) {
    // Reads the value from the renderer's material, which is what is drawn, not from the part. The
    // group and its Mesh child must exist.
    return model->Find(std::string(group) + "/Mesh")
        ->GetComponent<host::MeshRenderer>()
        ->GetSharedMaterial()
        ->GetFloat("_Progress");
}

class HumanManagerTest : public HumanFixture {
protected:
    // Fires LoadHumanMesh and answers the load with the role's small model.
    void LoadModel(HeldLoader& loader) {
        // FireNow runs the handlers inside the call, so the request is already waiting on the next
        // line.
        GameEntry::Event().FireNow(this, EventID::LoadHumanMesh);
        ASSERT_EQ(loader.requests.size(), 1u);
        // The asset carries the path that was asked for, whichever role is current.
        loader.Answer(ModelAsset(loader.requests.front().path, Model("Small")));
        // Delivers the finish event here, so that it is not counted by a log a test opens later.
        Drain();
    }
};

TEST_F(HumanManagerTest, LoadsTheCurrentRolesModelUnderItselfAndBindsEachGroupItsPart) {
    HeldLoader& loader = HoldLoads();
    LoadGameScene();
    // Below level 40, which would unlock the wheels.
    LevelPart(1101, 30);
    EventLog log({static_cast<int>(EventID::LoadHumanMeshFinish)});

    GameEntry::Event().FireNow(this, EventID::LoadHumanMesh);
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].path, "Entity/Car/Comet.prefab");
    // The request alone announces nothing; the wait ends only with an answer.
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 0);
    loader.Answer(ModelAsset("Entity/Car/Comet.prefab", Model("Comet")));

    host::GameObject* model = manager->CurrentKolvar();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Parent(), &manager->GetGameObject());
    EXPECT_EQ(manager->CurrentAssetPath(), "Entity/Car/Comet.prefab");
    // Unlocked and a fifth built: drawn that far along its range through the scene curve.
    EXPECT_EQ(Group(model, "Comet_Frame")->PartId(), 1101);
    const float progress = Parts().Get(1101)->GetProgress();
    EXPECT_GT(progress, 0.15f);
    // For a progress of 0.2 the curve gives 0.05 + 0.95 * 0.2 = 0.24, and the group's range turns
    // that into 0.1 + 0.9 * 0.24 = 0.316.
    EXPECT_NEAR(Progress(model, "Comet_Frame"), 0.1f + 0.9f * HumanManager::GetAnimCurve(progress), 1e-4f);
    // Locked: hidden.
    EXPECT_EQ(Group(model, "Comet_Wheels")->PartId(), 1102);
    EXPECT_FALSE(model->Find("Comet_Wheels/Mesh")->ActiveSelf());
    // No part of that name: left as the template made it; the parts without a group are skipped quietly.
    EXPECT_EQ(Group(model, "Comet_Bogus")->PartId(), 0);
    EXPECT_FLOAT_EQ(Progress(model, "Comet_Bogus"), 0.1f);
    EXPECT_TRUE(model->Find("Comet_Bogus/Mesh")->ActiveSelf());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();

    const auto* controller = model->GetComponent<HumanAnimatorController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Action(), static_cast<int>(EHumanAnim::Default));
    EXPECT_EQ(controller->m_RoleId, 1);
    EXPECT_TRUE(manager->GetRotationAnimation()->IsPlay());

    // Queued, once.
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 0);
    Drain();
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 1);
    // Lets frames pass to show that the event does not repeat while the model stays.
    RunFor(100);
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 1);
    // This was the first model, so there was nothing to replace, and its own asset stays held
    // while it is shown.
    EXPECT_TRUE(loader.unloaded.empty());
}

TEST_F(HumanManagerTest, ARoleChangeReplacesTheModelAndReleasesTheOldOne) {
    HeldLoader& loader = HoldLoads();
    LoadGameScene();
    LoadModel(loader);
    // A handle turns false when its object is destroyed, which a plain pointer could not show.
    host::Handle<host::GameObject> first(manager->CurrentKolvar());
    // Kept to show that changing the model does not reset how far the manager has turned.
    const float angle = manager->GetTransform().LocalEulerAngles().y;

    CreateRole(2);
    Game().SetCurrentRole(Roles().Get(2));
    GameEntry::Event().FireNow(this, UIEvent::RefreshRole);
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].path, "Entity/Car/Vortex.prefab");
    // The old model stays until the new one is in.
    EXPECT_TRUE(first);
    loader.Answer(ModelAsset("Entity/Car/Vortex.prefab", Model("Vortex")));

    // Checked without a drain: the old model goes while the answer is being handled.
    EXPECT_FALSE(first);
    EXPECT_EQ(manager->GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(manager->CurrentKolvar()->Name(), "Vortex");
    EXPECT_EQ(loader.unloaded, std::vector<std::string>{"Entity/Car/Comet.prefab"});
    // Role 2's groups are named otherwise: nothing of role 1's binds.
    EXPECT_EQ(Group(manager->CurrentKolvar(), "Comet_Frame")->PartId(), 0);
    EXPECT_EQ(manager->CurrentKolvar()->GetComponent<HumanAnimatorController>()->m_RoleId, 2);
    EXPECT_FLOAT_EQ(manager->GetTransform().LocalEulerAngles().y, angle);
}

// Both loads are for the same role and path, so the models differ by name only. Two assets came in
// and one is still shown, which leaves one release, and each answer ends with its own finish
// event.
TEST_F(HumanManagerTest, TwoRequestsInFlightLeaveOnlyTheSecondModel) {
    HeldLoader& loader = HoldLoads();
    LoadGameScene();
    EventLog log({static_cast<int>(EventID::LoadHumanMeshFinish)});
    GameEntry::Event().FireNow(this, UIEvent::RefreshRole);
    GameEntry::Event().FireNow(this, UIEvent::RefreshRole);
    ASSERT_EQ(loader.requests.size(), 2u);

    loader.Answer(ModelAsset("Entity/Car/Comet.prefab", Model("First")));
    loader.Answer(ModelAsset("Entity/Car/Comet.prefab", Model("Second")));
    Drain();

    EXPECT_EQ(manager->GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(manager->CurrentKolvar()->Name(), "Second");
    EXPECT_EQ(loader.unloaded, std::vector<std::string>{"Entity/Car/Comet.prefab"});
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 2);
}

TEST_F(HumanManagerTest, AFailedLoadKeepsTheShownModelAndStillEndsTheWait) {
    struct Case {
        const char* name;
        std::shared_ptr<host::Asset> asset;
        const char* error;
        // The failed load's own asset is given back when one came.
        bool released;
    };
    // All three failures must leave the shown model alone. In the first there is no asset to give
    // back, in the other two the asset arrived but could not be used, so it is released.
    const Case cases[] = {
        {"no asset", nullptr, "Kolvar资源 Entity/Car/Comet.prefab 加载失败", false},
        {"not a template", std::make_shared<host::TextAsset>("Entity/Car/Comet.prefab", "text"),
         "模型加载失败...", true},
        {"a template that does not build",
         ModelAsset("Entity/Car/Comet.prefab", R"({"name": "X", "components": [{"type": "NoSuchType"}]})"),
         "模型加载失败...", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old scene goes before the new loader is set, so whatever its manager gives back is
        // not counted in the new loader's list.
        World().Clear();
        HeldLoader& loader = HoldLoads();
        LoadGameScene();
        LoadModel(loader);
        host::GameObject* shown = manager->CurrentKolvar();
        // Two cases expect the same error text, so a line left by the one before would hide a
        // missing error.
        m_Log.Clear();
        EventLog log({static_cast<int>(EventID::LoadHumanMeshFinish)});

        GameEntry::Event().FireNow(this, UIEvent::RefreshRole);
        loader.Answer(c.asset);
        Drain();

        EXPECT_TRUE(Logged(c.error));
        // The finish event comes after a failure too, as a listener waiting for it would otherwise
        // wait on.
        EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 1);
        EXPECT_EQ(manager->CurrentKolvar(), shown);
        EXPECT_EQ(manager->GetGameObject().ChildCount(), 1u);
        // The path still has to belong to the model on screen, as it is what a later replacement
        // releases.
        EXPECT_EQ(manager->CurrentAssetPath(), "Entity/Car/Comet.prefab");
        EXPECT_EQ(loader.unloaded.size(), c.released ? 1u : 0u);
    }
}

TEST_F(HumanManagerTest, WithoutARoleNothingLoadsAndNothingIsAnnounced) {
    HeldLoader& loader = HoldLoads();
    LoadGameScene();
    EventLog log({static_cast<int>(EventID::LoadHumanMeshFinish)});
    // Removed after the scene is loaded and before the event, so the manager exists but has no
    // role to load.
    Game().SetCurrentRole(nullptr);

    GameEntry::Event().FireNow(this, EventID::LoadHumanMesh);
    Drain();

    EXPECT_TRUE(loader.requests.empty());
    EXPECT_TRUE(Logged("当前角色信息为空"));
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 0);
}

TEST_F(HumanManagerTest, TheUnlockShowJumpsWithTheTurningOffAndAnnouncesLater) {
    HeldLoader& loader = HoldLoads();
    LoadGameScene();
    // Starts turned by 40 degrees, so that the zero expected later can only come from the show.
    manager->GetTransform().SetLocalEulerAngles({0, 40, 0});
    EventLog log({static_cast<int>(EventID::LoadHumanMeshFinish)});
    manager->IsUnlockRole = true;

    GameEntry::Event().FireNow(this, UIEvent::ShowRoleUnlockAnim);
    loader.Answer(ModelAsset("Entity/Car/Comet.prefab", Model("Comet")));
    Drain();

    // The flag is used up by one show, so the next load is an ordinary one unless it is set again.
    EXPECT_FALSE(manager->IsUnlockRole);
    host::GameObject* model = manager->CurrentKolvar();
    // During the show the groups are not bound to parts, although the Frame group would match an
    // unlocked one.
    EXPECT_EQ(Group(model, "Comet_Frame")->PartId(), 0);
    EXPECT_EQ(model->GetComponent<HumanAnimatorController>()->Action(), static_cast<int>(EHumanAnim::Jump));
    EXPECT_FALSE(manager->GetRotationAnimation()->IsPlay());
    EXPECT_NEAR(manager->GetTransform().LocalEulerAngles().y, 0.0f, 1e-4f);
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 0);

    // The show has to end between 2400 and 2600 ms: nothing is announced at the first check, and
    // at the second the event has come, the action is back to Default and the turning is on again.
    RunFor(2400);
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 0);
    RunFor(200);
    EXPECT_EQ(log.Count(EventID::LoadHumanMeshFinish), 1);
    EXPECT_EQ(model->GetComponent<HumanAnimatorController>()->Action(),
              static_cast<int>(EHumanAnim::Default));
    EXPECT_TRUE(manager->GetRotationAnimation()->IsPlay());
}

TEST_F(HumanManagerTest, ASceneUnloadedWhileLoadingOrShowingGivesItsAssetsBack) {
    HeldLoader& loader = HoldLoads();
    LoadGameScene();
    LoadModel(loader);
    manager->IsUnlockRole = true;
    // Starts the unlock show with a second model, whose arrival releases the first one's asset.
    // The request after it is left unanswered.
    GameEntry::Event().FireNow(this, UIEvent::RefreshRole);
    loader.Answer(ModelAsset("Entity/Car/Comet.prefab", Model("Comet")));
    GameEntry::Event().FireNow(this, UIEvent::RefreshRole);
    ASSERT_EQ(loader.requests.size(), 1u);

    // The unlock show's timer and the load in flight outlive the scene.
    ASSERT_TRUE(World().UnloadScene("Game"));
    EXPECT_EQ(HumanManager::Instance(), nullptr);
    // One release came from the replaced model and one from the model shown when the scene went.
    EXPECT_EQ(loader.unloaded.size(), 2u);
    loader.Answer(ModelAsset("Entity/Car/Comet.prefab", Model("Late")));
    // The late answer finds no manager to show it, so its asset is given back as the third.
    EXPECT_EQ(loader.unloaded.size(), 3u);
    // Runs past the end of the show, which the test above puts below 2600 ms, to prove that its
    // timer does not touch the destroyed manager.
    RunFor(3000);
}

TEST_F(HumanManagerTest, TheCameraTakesThePlacementOfTheMode) {
    LoadGameScene();
    host::GameObject* camera = root->Find("Main Camera");
    const host::Transform& normal = root->Find("Camera_NormalScreen")->GetTransform();
    const host::Transform& full = root->Find("Camera_FullScreen")->GetTransform();
    // If both placements had the same depth, the test could not tell which one was taken.
    ASSERT_NE(normal.LocalPosition().z, full.LocalPosition().z);
    const host::Vector3 away{5, 6, 7};
    struct Case {
        const char* name;
        std::function<void()> fire;
        // Null means that the event must leave the camera where it is.
        const host::Transform* placement;
    };
    const Case cases[] = {
        {"normal", [this] { GameEntry::Event().FireNow(this, UIEvent::CameraScreen, 1); }, &normal},
        {"full screen", [this] { GameEntry::Event().FireNow(this, UIEvent::CameraScreen, 2); }, &full},
        {"mode 0", [this] { GameEntry::Event().FireNow(this, UIEvent::CameraScreen, 0); }, nullptr},
        {"mode 3", [this] { GameEntry::Event().FireNow(this, UIEvent::CameraScreen, 3); }, nullptr},
        {"no payload", [this] { GameEntry::Event().FireNow(this, UIEvent::CameraScreen); }, nullptr},
        {"a float", [this] { GameEntry::Event().FireNow(this, UIEvent::CameraScreen, 2.0f); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a position and scale set by the test, so a placement left by the
        // case before cannot pass for a new one.
        camera->GetTransform().SetLocalPosition(away);
        camera->GetTransform().SetLocalEulerAngles({0, 0, 0});
        camera->GetTransform().SetLocalScale({2, 2, 2});
        c.fire();
        const host::Transform& at = camera->GetTransform();
        if (c.placement == nullptr) {
            EXPECT_EQ(at.LocalPosition().x, away.x);
            EXPECT_EQ(at.LocalScale().x, 2.0f);
            continue;
        }
        EXPECT_EQ(at.LocalPosition().y, c.placement->LocalPosition().y);
        EXPECT_EQ(at.LocalPosition().z, c.placement->LocalPosition().z);
        EXPECT_EQ(at.LocalScale().x, c.placement->LocalScale().x);
        // Angles are compared with a tolerance, while position and scale must match exactly.
        EXPECT_NEAR(at.LocalEulerAngles().x, c.placement->LocalEulerAngles().x, 1e-3f);
    }
    // Unknown modes and wrong payloads are ignored without an error line.
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(HumanManagerTest, TheAdvanceShowStopsTheTurningAndHidesTheBackgroundUntilItEnds) {
    LoadGameScene();
    // No model is loaded here, so the turning is switched on by hand; otherwise the check that the
    // show stops it would prove nothing.
    manager->GetRotationAnimation()->SetIsPlay(true);
    host::GameObject* background = root->Find("Background");
    ASSERT_EQ(manager->Background(), background);

    GameEntry::Event().FireNow(this, EventID::RoleAdvancedShow);
    EXPECT_FALSE(background->ActiveSelf());
    EXPECT_FALSE(manager->GetRotationAnimation()->IsPlay());
    GameEntry::Event().FireNow(this, EventID::RoleAdvancedShowFinish);
    EXPECT_TRUE(background->ActiveSelf());
    EXPECT_TRUE(manager->GetRotationAnimation()->IsPlay());
}

TEST_F(HumanManagerTest, StartingAnnouncesTheBloomFlagOnce) {
    // The log opens before the scene is built, because the flag is announced as the manager
    // starts.
    EventLog log({static_cast<int>(ApplicationEvent::CameraBloom)});
    LoadGameScene();
    RunFor(100);
    ASSERT_EQ(log.Count(ApplicationEvent::CameraBloom), 1);
}

TEST_F(HumanManagerTest, TheBuildUpCurveMapsProgressAndEachRendererItsRange) {
    // The curve belongs to the manager in the scene, so without one any progress gives 0.
    EXPECT_EQ(HumanManager::GetAnimCurve(0.7f), 0.0f); // no manager yet
    LoadGameScene();
    EXPECT_EQ(HumanManager::Instance(), manager);
    // An unlocked part at level 0 already shows the first of its build-up.
    for (float p : {0.0f, 0.25f, 0.5f, 1.0f}) {
        // The curve runs straight from 0.05 to 1, so a progress of 0.5 gives 0.525.
        EXPECT_NEAR(HumanManager::GetAnimCurve(p), 0.05f + 0.95f * p, 1e-4f) << p;
    }

    struct Case {
        float start, end, value, shown;
    };
    // Between the ends the result is start + (end - start) * value, held within 0 and 1: 0.2 + 0.4
    // * 0.5 = 0.4, while 0.5 + 1.5 * 0.9 = 1.85 is shown as 1 and -1 + 1 * 0.5 = -0.5 as 0. The
    // ends differ in the first rows: a value of 0 shows 0.1, not the start of 0.2, and a value of
    // 1 shows 1, not the end of 0.6.
    const Case cases[] = {
        {0.2f, 0.6f, 0.0f, 0.1f},  {0.2f, 0.6f, 0.5f, 0.4f}, {0.2f, 0.6f, 1.0f, 1.0f},
        {0.2f, 0.6f, 3.0f, 1.0f},  {0.5f, 2.0f, 0.9f, 1.0f}, {-1.0f, 0.0f, 0.5f, 0.0f},
        {0.0f, 1.0f, -0.5f, 0.0f},
    };
    host::GameObject& owner = World().CreateObject("Group");
    host::GameObject& mesh = owner.CreateChild("Mesh");
    auto& renderer = mesh.AddComponent<host::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<host::Material>(ReplaceMaterils::kGrowShader));
    mesh.AddComponent<ReplaceMaterils>();
    for (const Case& c : cases) {
        // The entry finds its renderer by name below the owner, so the child has to be called
        // Mesh.
        HumanPartMeshData entry("Mesh", c.start, c.end);
        entry.SetRenderProgress(owner, c.value);
        EXPECT_FLOAT_EQ(entry.CurrentValue(), c.shown) << c.start << " " << c.end << " " << c.value;
        // The entry's own value and the material's must agree, as the second is the one drawn.
        EXPECT_FLOAT_EQ(renderer.GetSharedMaterial()->GetFloat("_Progress"), c.shown);
    }
    // At a curve value of 0 the renderer is hidden, above it shown again.
    HumanPartMeshData entry("Mesh", 0.0f, 1.0f);
    // Hidden first and shown after, on the same mesh, to prove that a value above 0 brings it
    // back. With a range of 0 to 1 the value 0.3 is drawn unchanged.
    entry.UpdateProgress(owner, 0.0f);
    EXPECT_FALSE(mesh.ActiveSelf());
    entry.UpdateProgress(owner, 0.3f);
    EXPECT_TRUE(mesh.ActiveSelf());
    EXPECT_FLOAT_EQ(renderer.GetSharedMaterial()->GetFloat("_Progress"), 0.3f);
}

} // namespace
} // namespace brumbix::test
