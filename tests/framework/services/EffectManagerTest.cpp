/*
 * Effects are requested from the effect manager while a scripted loader holds the templates back,
 * so each test decides when, in which order and with what a request is answered. An answered
 * effect appears under the parent it was asked for; a timed one later goes back to its pool, which
 * the fixture hosts in the scene. Tests follow one object between two parents and the pool while
 * Seconds moves time on. Coin and diamond effects take another path: they copy a prefab handed in
 * directly, with neither loader nor pool.
 */
#include "framework/services/effect/EffectManager.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/services/PoolTestTemplates.h"
#include "framework/services/ScriptedAssets.h"
#include "framework/services/effect/EffectParam.h"
#include "framework/services/effect/ICurrencyCollect.h"
#include "framework/services/pool/PoolComponent.h"
#include "framework/services/pool/PoolManager.h"
#include "framework/services/pool/PoolObject.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <string>

namespace brumbix {
namespace {

EffectManager& Effect() {
    return GameEntry::Effect();
}

// Stands in for the game's coin flight.
class CollectProbe final : public host::CopyableComponent<CollectProbe>, public ICurrencyCollect {
public:
    // Just stores its arguments, so a test can read from the copied object what the manager passed
    // on.
    void StartCollect(int coinCount, host::Vector3 to) override {
        count = coinCount;
        target = to;
    }
    int count = 0;
    host::Vector3 target;
};

// Effect records taken from their pool and not given back.
int ParamsInUse() {
    for (const auto& info : ReferencePool::GetAllReferencePoolInfos()) {
        // Matched as a substring, so a namespace around the type name does not matter.
        if (info.TypeName.find("EffectParam") != std::string::npos) {
            return info.UsingReferenceCount;
        }
    }
    return 0;
}

class EffectManagerTest : public test::ScriptedAssetsFixture {
protected:
    void SetUp() override {
        ScriptedAssetsFixture::SetUp();
        host::World& world = Host().SceneWorld();
        // The pool needs this host in the scene before an effect is played; one test takes it away
        // again with Initialize(nullptr).
        world.PersistentRoot().CreateChild("Pools").AddComponent<PoolComponent>();
        m_Panel = &world.CreateObject("Panel");
        m_Other = &world.CreateObject("Other");
    }
    // Looked up anew on each call; the tests use it after a Spark template has been answered.
    PoolObject* Spark() const { return GameEntry::Pool().GetPool(kSpark); }

    static constexpr const char* kSpark = "Prefab/Effect/Spark.prefab";
    host::GameObject* m_Panel = nullptr;
    host::GameObject* m_Other = nullptr;
};

TEST_F(EffectManagerTest, EffectsAskedForInOneFramePlaceOneObjectEachWhenTheTemplateComes) {
    for (int i = 0; i < 3; ++i) {
        Effect().PlayEffect(m_Panel, kSpark);
    }
    EXPECT_EQ(m_Loader->requests.size(), 3u);
    // Each call sent its own request, yet the first answer serves all three waiting effects. The
    // two later answers for the same path must not add objects, so the count stays at 3.
    m_Loader->Answer(0, test::EffectTemplate("Spark", 1.0f));
    ASSERT_EQ(m_Panel->ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_Panel->GetChild(i)->ActiveInHierarchy());
    }
    m_Loader->Answer(1, test::EffectTemplate("Spark", 1.0f));
    m_Loader->Answer(2, test::EffectTemplate("Spark", 1.0f));
    EXPECT_EQ(m_Panel->ChildCount(), 3u);
    EXPECT_EQ(ParamsInUse(), 0) << "every request's record went back";
}

TEST_F(EffectManagerTest, ATimedEffectReturnsToItsPoolAndComesBackWithANewTimer) {
    Effect().PlayEffect(m_Panel, kSpark);
    m_Loader->Answer(0, test::EffectTemplate("Spark", 0.5f));
    host::GameObject* spark = m_Panel->GetChild(0);
    ASSERT_NE(spark, nullptr);
    Seconds(0.4);
    EXPECT_EQ(spark->Parent(), m_Panel) << "before its time";
    Seconds(0.2);
    EXPECT_EQ(spark->Parent(), &Spark()->GetGameObject());
    EXPECT_FALSE(spark->ActiveSelf());

    // No answer is scripted here: the pool already has its template and one parked object, so the
    // effect is placed within the call.
    Effect().PlayEffect(m_Other, kSpark);
    EXPECT_EQ(m_Other->GetChild(0), spark) << "the same object, reused";
    EXPECT_TRUE(spark->ActiveInHierarchy());
    Seconds(0.4);
    EXPECT_EQ(spark->Parent(), m_Other);
    Seconds(0.2);
    EXPECT_EQ(spark->Parent(), &Spark()->GetGameObject()) << "its new timer sent it back";
}

TEST_F(EffectManagerTest, AnEffectReleasedEarlyIsNotSentBackByItsOldTimer) {
    Effect().PlayEffect(m_Panel, kSpark);
    m_Loader->Answer(0, test::EffectTemplate("Spark", 0.5f));
    host::GameObject* spark = m_Panel->GetChild(0);
    Seconds(0.3);
    // Released at 0.3 s and played again at once. The first timer would have ended at 0.5 s, the
    // second ends at 0.8 s, so the object must still be out at 0.6 s and be back by 0.9 s.
    GameEntry::Pool().Release(kSpark, spark);
    Effect().PlayEffect(m_Other, kSpark);
    Seconds(0.3);
    EXPECT_EQ(spark->Parent(), m_Other) << "0.6 s after the first play, 0.3 s after the second";
    EXPECT_TRUE(spark->ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(spark->ActiveSelf());
}

TEST_F(EffectManagerTest, EffectsWithoutATimeStayAndAGoneParentLeavesTheEffectParked) {
    const struct {
        const char* path;
        float duration; // negative: no timed component
    } cases[] = {{"Prefab/Effect/Still.prefab", 0.0f}, {"Prefab/Effect/Plain.prefab", -1.0f}};
    for (const auto& c : cases) {
        Effect().PlayEffect(m_Panel, c.path);
        // The newest request sits at the last index, whatever was asked for before.
        m_Loader->Answer(m_Loader->requests.size() - 1, test::EffectTemplate("Still", c.duration));
    }
    Seconds(2.0);
    EXPECT_EQ(m_Panel->ChildCount(), 2u);

    Effect().PlayEffect(m_Other, kSpark);
    // The parent goes between request and answer, so the object is still made but stays in its
    // pool.
    Host().SceneWorld().DestroyImmediate(m_Other);
    m_Loader->Answer(m_Loader->requests.size() - 1, test::EffectTemplate("Spark", 1.0f));
    EXPECT_EQ(Spark()->ParkedCount(), 1u);

    // Neither a missing template nor a missing pool host loses the request's record.
    Effect().PlayEffect(m_Panel, "Prefab/Effect/None.prefab");
    m_Loader->Answer(m_Loader->requests.size() - 1, nullptr);
    GameEntry::Pool().Initialize(nullptr);
    Effect().PlayEffect(m_Panel, kSpark);
    EXPECT_EQ(ParamsInUse(), 0);
    EXPECT_EQ(m_Panel->ChildCount(), 2u);
}

TEST_F(EffectManagerTest, CoinAndDiamondEffectsCopyTheTemplateAndStartTheFlight) {
    host::GameObject prefab("Coins");
    prefab.GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    prefab.AddComponent<CollectProbe>();
    // The offset and the scale of 3 expose a wrong placement: a position set relative to the panel
    // would give x = 11 instead of 1, and a kept prefab scale would not equal One.
    m_Panel->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    using Play = ICurrencyCollect* (EffectManager::*)(host::GameObject*, const host::GameObject&, int,
                                                      host::Vector3, host::Vector3);
    for (Play play : {&EffectManager::PlayCoinEffect, &EffectManager::PlayDiamondEffect}) {
        ICurrencyCollect* started =
            (Effect().*play)(m_Panel, prefab, 7, {1.0f, 2.0f, 0.0f}, {5.0f, 6.0f, 0.0f});
        // The newest copy is the last child, so the second pass does not look at the first one's
        // copy.
        host::GameObject* copy = m_Panel->GetChild(m_Panel->ChildCount() - 1);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(started, copy->GetComponent<ICurrencyCollect>()) << "the copy's component is handed back";
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetTransform().LocalScale(), host::Vector3::One());
        EXPECT_EQ(copy->GetTransform().Position(), host::Vector3(1.0f, 2.0f, 0.0f));
        const auto* probe = copy->GetComponent<CollectProbe>();
        EXPECT_EQ(probe->count, 7);
        EXPECT_EQ(probe->target, host::Vector3(5.0f, 6.0f, 0.0f));
    }
    EXPECT_EQ(m_Panel->ChildCount(), 2u) << "not pooled: a copy each";
    EXPECT_TRUE(m_Loader->requests.empty());
}

} // namespace
} // namespace brumbix
