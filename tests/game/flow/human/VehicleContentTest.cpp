#include "HumanFixture.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/flow/human/HumanAnimatorController.h"
#include "game/flow/human/HumanPartBehaviour.h"
#include "game/flow/human/RotationAnimation.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/RoleTable.h"
#include "host/view3d/Camera.h"
#include "host/view3d/Light.h"
#include "host/view3d/MeshFilter.h"
#include "host/view3d/MeshRenderer.h"

#include <set>

namespace brumbix::test {
namespace {

// The shipped models and scene, read through the built-in loader from content/.
class VehicleContentTest : public HumanFixture {
protected:
    void SetUp() override {
        HumanFixture::SetUp();
        GameEntry::Localization().SetResourceMode(EResourceMode::Resources);
        GameEntry::Resource().SetContentFolder(ContentFolder());
        GameEntry::Resource().Initialize(EResourceMode::Resources);
    }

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
        const auto source = host::AssetAs<host::TemplateAsset>(asset);
        ASSERT_NE(source, nullptr);
        const host::TemplateLoad load = host::LoadTemplate(path, source->Source());
        ASSERT_TRUE(load.value) << load.error;
        host::GameObject* model = World().Instantiate(*load.value, nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->GetComponent<HumanAnimatorController>(), nullptr);

        std::set<std::string> groups;
        for (HumanPartBehaviour* group : model->GetComponentsInChildren<HumanPartBehaviour>(true)) {
            const std::string& name = group->GetGameObject().Name();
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
            EXPECT_EQ(groups.count(part->ModelName()), fixed ? 0u : 1u) << part->ModelName();
            if (fixed) {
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
    EXPECT_EQ(manager->Background(), root->Find("Background"));
    EXPECT_FALSE(manager->AnimationCurve().Empty());
    EXPECT_NE(manager->GetGameObject().GetComponent<RotationAnimation>(), nullptr);
}

TEST_F(VehicleContentTest, LoggingInShowsTheFirstRoleWithEveryPartBound) {
    LoadGameScene();
    EventLog log({static_cast<int>(EventID::LoadHumanMeshFinish)});
    GameEntry::Event().Fire(this, EventID::LoadHumanMesh);
    for (int i = 0; i < 10 && log.Count(EventID::LoadHumanMeshFinish) == 0; ++i) {
        Frame();
    }
    ASSERT_EQ(log.Count(EventID::LoadHumanMeshFinish), 1);
    host::GameObject* model = manager->CurrentKolvar();
    ASSERT_NE(model, nullptr);
    for (const PartsData* part : Parts().GetPartsByRoleId(1, Roles().Get(1)->QualityLevel())) {
        host::GameObject* group = model->FindDeep(part->GetPartModelName());
        ASSERT_NE(group, nullptr) << part->GetPartModelName();
        EXPECT_EQ(group->GetComponent<HumanPartBehaviour>()->PartId(), part->Id());
    }
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

} // namespace
} // namespace brumbix::test
