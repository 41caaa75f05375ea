/*
 * Runs refits against the real content: one test loads the prefab of each table row that names
 * one, the others fit refits to a loaded model and look at the wheels and the spoiler. SetUp
 * prepares resources and a record per refit; LoadComet then brings up the scene and model, Finish
 * completes the part a refit goes on, and EquipRefit starts the change. Results are read back from
 * the object tree by path and from the materials on the renderers.
 */
#include "HumanFixture.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/flow/human/HumanPartBehaviour.h"
#include "game/flow/human/PartFXMaterils.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/table/RemouldTable.h"
#include "host/scene/TemplateLoader.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshFilter.h"
#include "host/view3d/MeshRenderer.h"

#include <algorithm>

namespace brumbix::test {
namespace {

// The shipped vehicles and refit models read from content/, with the game's refit model in place of
// the stand-in, so that fitting a refit goes through the records, the events and the loader.
class RefitLookTest : public HumanFixture {
protected:
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = StateModelNames();
        // Swaps one name in place, so the rest of the base list and its order stay as they are. If
        // that list does not contain TestRefitModel, nothing is replaced and RealRefits has no
        // model to return.
        std::replace(names.begin(), names.end(), std::string("TestRefitModel"), std::string("RefitModel"));
        return names;
    }

    void SetUp() override {
        HumanFixture::SetUp();
        GameEntry::Localization().SetResourceMode(EResourceMode::Resources);
        GameEntry::Resource().SetContentFolder(ContentFolder());
        GameEntry::Resource().Initialize(EResourceMode::Resources);
        // Gives each table row a record with status Lock, sent as JSON through UpdateModelData, so
        // the model is filled by data rather than by setters.
        for (const Tab_Remould* row : GameEntry::Table().Remould().GetAll()) {
            JsonData record = JsonData::object();
            record["Id"] = row->Id();
            record["RefitStatus"] = static_cast<int>(ERefitStatus::Lock);
            Models().UpdateModelData(EModuleType::Refit, Utility::JsonUtils::ToJson(record));
        }
        Drain();
    }

    RefitModel& RealRefits() { return *Models().GetModel<RefitModel>(); }

    // Fires the load event and steps ten frames for the load to complete. The result is whatever
    // model the manager holds by then, so callers assert that it is not null.
    host::GameObject* LoadComet() {
        LoadGameScene();
        GameEntry::Event().Fire(this, EventID::LoadHumanMesh);
        Frames(10);
        return manager->CurrentKolvar();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // Adds just the missing levels: a part at level 2 of 5 gets 3, a full part gets 0.
    void Finish(std::int32_t partId) {
        PartsData& part = Part(partId);
        part.AddLevel(part.GetMaxLevel() - part.CurrentLevel());
        Drain();
    }
};

// False both for a missing object and for one hidden by itself or a parent. A test that must prove
// removal therefore checks Find for null instead.
bool Active(host::GameObject* model, std::string_view path) {
    host::GameObject* object = model->Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// Every refit with a model has one in content/, each drawn piece flashing to a look of its own.
TEST_F(RefitLookTest, EveryRefitModelOfTheTableLoadsWithItsFlashOnEachPiece) {
    // Counts the rows tried, so a table without a single prefab path fails at the end instead of
    // passing on an empty loop.
    int models = 0;
    for (const Tab_Remould* row : GameEntry::Table().Remould().GetAll()) {
        if (row->PrefabPath().empty()) {
            continue;
        }
        ++models;
        const std::string path = "Entity/Part/" + row->PrefabPath() + ".prefab";
        SCOPED_TRACE(path);
        host::TemplateLoad load = host::LoadTemplate(path, ReadContent(path));
        ASSERT_TRUE(load) << load.error();
        host::GameObject* model = World().Instantiate(*load.value(), nullptr);
        ASSERT_NE(model, nullptr);
        const auto renderers = model->GetComponentsInChildren<host::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        for (host::MeshRenderer* renderer : renderers) {
            const host::GameObject& piece = renderer->GetGameObject();
            EXPECT_NE(piece.GetComponent<host::MeshFilter>()->Range(), nullptr) << piece.Name();
            const auto* fx = piece.GetComponent<PartFXMaterils>();
            ASSERT_NE(fx, nullptr) << piece.Name();
            ASSERT_NE(fx->GetGrowMaterial(), nullptr) << piece.Name();
            EXPECT_NE(fx->GetGrowMaterial(), fx->GetNormalMaterial()) << piece.Name();
        }
        World().DestroyImmediate(model);
    }
    EXPECT_GT(models, 0);
}

// Fitting rims on the finished wheels shows the refit in their place with a flash, a second rim
// replaces it (its model given back), and taking it off brings the wheels' own pieces back.
TEST_F(RefitLookTest, FittingReplacingAndRemovingRimsShowOnTheWheels) {
    host::GameObject* model = LoadComet();
    ASSERT_NE(model, nullptr);
    Finish(1101);
    Finish(1102);
    ASSERT_TRUE(Active(model, "Comet_Wheels/Tyres"));

    // Both parts are finished before this call, so the wheels' own pieces are on show and their
    // disappearance can be put down to the refit.
    RealRefits().EquipRefit(RealRefits().Get(103));
    Frames(3);
    EXPECT_TRUE(Active(model, "Comet_Wheels/Comet_SportRims/Spokes"));
    EXPECT_FALSE(Active(model, "Comet_Wheels/Tyres"));
    EXPECT_FALSE(Active(model, "Comet_Wheels/Rims"));
    host::GameObject* sportRims = model->Find("Comet_Wheels/Comet_SportRims/Rims");
    ASSERT_NE(sportRims, nullptr);
    // The same renderer is read before and after the 600 ms run, so the flash must give way to the
    // normal material on this very piece. The pointer must not be used once refit 104 replaces the
    // model.
    auto* rims = sportRims->GetComponent<host::MeshRenderer>();
    EXPECT_EQ(rims->GetSharedMaterial()->Name(), "TrimFlash");
    RunFor(600);
    EXPECT_EQ(rims->GetSharedMaterial()->Name(), "Trim");

    // No UnloadRefit comes first: equipping the second rims has to remove the first by itself.
    RealRefits().EquipRefit(RealRefits().Get(104));
    Frames(3);
    EXPECT_EQ(model->Find("Comet_Wheels/Comet_SportRims"), nullptr);
    EXPECT_TRUE(Active(model, "Comet_Wheels/Comet_ChromeRims/Rims"));
    EXPECT_EQ(RealRefits().TryGetRefitData(1, 1102), RealRefits().Get(104));

    RealRefits().UnloadRefit(RealRefits().Get(104));
    Frames(2);
    EXPECT_EQ(model->Find("Comet_Wheels/Comet_ChromeRims"), nullptr);
    EXPECT_TRUE(Active(model, "Comet_Wheels/Tyres"));
    EXPECT_TRUE(Active(model, "Comet_Wheels/Rims"));
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

// A painted refit takes the paint fitted to the body, and a new paint repaints it.
TEST_F(RefitLookTest, APaintedRefitWearsTheBodysPaint) {
    host::GameObject* model = LoadComet();
    ASSERT_NE(model, nullptr);
    Finish(1109);
    // The paint goes on before the spoiler, so the first colour check covers a refit added to a
    // body that is already painted.
    RealRefits().EquipRefit(RealRefits().Get(102));
    RealRefits().EquipRefit(RealRefits().Get(105));
    Frames(3);
    host::GameObject* wing = model->Find("Comet_Spoiler/Comet_RacingSpoiler/Wing");
    ASSERT_NE(wing, nullptr);
    const host::Material* paint = wing->GetComponent<PartFXMaterils>()->GetNormalMaterial();
    ASSERT_TRUE(paint->HasProperty("AreaColor"));
    EXPECT_NEAR(paint->GetVector("AreaColor").y, 0.55f, 1e-4f);

    // No frame runs between this call and the check, and the check reads through the pointer taken
    // earlier. The repaint must therefore happen inside EquipRefit and change that same material;
    // putting a new material on the wing would leave 0.55 here.
    RealRefits().EquipRefit(RealRefits().Get(101));
    EXPECT_NEAR(paint->GetVector("AreaColor").y, 0.45f, 1e-4f);
}

} // namespace
} // namespace brumbix::test
