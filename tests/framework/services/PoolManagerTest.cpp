/*
 * Tests object pooling against a scripted loader, where nothing loads until the test answers a
 * request by its index. Ask() sends a request to the pool of that path, and whatever the callback
 * receives is appended to m_Given, so the order of that list is the order of service. Pools sit as
 * children of the "Pools" object, which has to exist before the first request.
 */
#include "framework/services/pool/PoolManager.h"

#include "framework/services/PoolTestTemplates.h"
#include "framework/services/ScriptedAssets.h"
#include "framework/services/pool/NormalEffect.h"
#include "framework/services/pool/PoolComponent.h"
#include "framework/services/pool/PoolObject.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

PoolManager& Pool() {
    return GameEntry::Pool();
}

class PoolManagerTest : public test::ScriptedAssetsFixture {
protected:
    // The base set-up goes first because the lines after it already use the host's scene.
    void SetUp() override {
        ScriptedAssetsFixture::SetUp();
        m_Pools = &Host().SceneWorld().PersistentRoot().CreateChild("Pools");
        m_Pools->AddComponent<PoolComponent>();
    }

    // One callback's result. The pointer is not owned here and is null when the template did not
    // load.
    struct Given {
        host::GameObject* instance;
        int userData;
    };
    // Asks for an object; what the callback gets lands in m_Given.
    bool Ask(const std::string& path, int userData) {
        return Pool().LoadInstance(path, userData, [this](host::GameObject* instance, const std::any& data) {
            m_Given.push_back({instance, std::any_cast<int>(data)});
        });
    }

    host::GameObject* m_Pools = nullptr;
    std::vector<Given> m_Given;
};

TEST_F(PoolManagerTest, RequestsBeforeTheTemplateWaitAndAreAllServedWhenItArrives) {
    const std::string path = "Prefab/Effect/Spark.prefab";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Ask(path, i));
    }
    ASSERT_EQ(m_Loader->requests.size(), 3u) << "every early request asks for a load";
    EXPECT_EQ(m_Loader->requests[0].kind, host::AssetKind::Template);
    PoolObject* pool = Pool().GetPool(path);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetGameObject().Name(), "Spark");
    EXPECT_EQ(pool->GetGameObject().Parent(), m_Pools);
    EXPECT_EQ(pool->WaitingCount(), 3u);
    EXPECT_TRUE(m_Given.empty());

    // One answer serves all three waiting requests, whichever of them it belonged to.
    m_Loader->Answer(0, test::EffectTemplate("Spark", 1.0f));
    ASSERT_EQ(m_Given.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Given& given = m_Given[static_cast<std::size_t>(i)];
        EXPECT_EQ(given.userData, i + 1) << "in order, each with its user data";
        ASSERT_NE(given.instance, nullptr);
        EXPECT_EQ(given.instance->Parent(), &pool->GetGameObject());
        EXPECT_EQ(given.instance->Name(), "Spark");
        EXPECT_EQ(given.instance->GetComponent<NormalEffect>()->AssetPath(), path);
    }
    EXPECT_NE(m_Given[0].instance, m_Given[1].instance);

    // Three loads were asked for and two are given back, which leaves one reference with the pool.
    m_Loader->Answer(1, test::EffectTemplate("Spark", 1.0f));
    m_Loader->Answer(2, test::EffectTemplate("Spark", 1.0f));
    EXPECT_EQ(m_Given.size(), 3u) << "later answers find no one waiting";
    EXPECT_EQ(m_Loader->Unloads(path), 2) << "and give back their extra references";

    EXPECT_TRUE(Ask(path, 4));
    ASSERT_EQ(m_Given.size(), 4u) << "once loaded, served at once";
    EXPECT_EQ(m_Loader->requests.size(), 3u);
}

TEST_F(PoolManagerTest, ReleasedObjectsAreParkedAndHandedOutOldestFirst) {
    const std::string path = "Prefab/Effect/Spark.prefab";
    Ask(path, 1);
    Ask(path, 2);
    m_Loader->Answer(0, test::EffectTemplate("Spark", 0.0f));
    host::GameObject* first = m_Given[0].instance;
    host::GameObject* second = m_Given[1].instance;
    host::GameObject& elsewhere = Host().SceneWorld().CreateObject("Elsewhere");
    // Moving both objects away first makes the later parent check prove that Release brings them
    // home.
    second->SetParent(&elsewhere);
    first->SetParent(&elsewhere);

    // Released in the opposite order to their creation, so the test can tell the order of parking
    // from the order of creation. The queue is then second, first: request 3 gets second, request
    // 4 gets first, and request 5 finds it empty and gets a copy.
    Pool().Release(path, second);
    Pool().Release(path, first);
    Pool().Release(path, first);
    PoolObject* pool = Pool().GetPool(path);
    EXPECT_EQ(pool->ParkedCount(), 2u) << "a second release of a parked object changes nothing";
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(second->Parent(), &pool->GetGameObject());

    Ask(path, 3);
    Ask(path, 4);
    Ask(path, 5);
    EXPECT_EQ(m_Given[2].instance, second);
    EXPECT_FALSE(second->ActiveSelf()) << "handed out as parked";
    EXPECT_EQ(m_Given[3].instance, first);
    EXPECT_NE(m_Given[4].instance, first) << "then a new copy";
    EXPECT_NE(m_Given[4].instance, second);
}

TEST_F(PoolManagerTest, PoolsAreKeptApartByTheirFullPaths) {
    Ask("Prefab/A/Spark.prefab", 1);
    Ask("Prefab/B/Spark.prefab", 2);
    PoolObject* a = Pool().GetPool("Prefab/A/Spark.prefab");
    PoolObject* b = Pool().GetPool("Prefab/B/Spark.prefab");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Both pool objects are called "Spark", so their names could not tell the pools apart.
    EXPECT_EQ(a->GetGameObject().Name(), b->GetGameObject().Name());
    // Request 1 belongs to the B path, so only B is served. The negative duration leaves the
    // template without a NormalEffect, which the pool must accept.
    m_Loader->Answer(1, test::EffectTemplate("Spark", -1.0f));
    EXPECT_TRUE(a->WaitingCount() == 1 && !a->IsLoaded());
    ASSERT_EQ(m_Given.size(), 1u);
    EXPECT_EQ(m_Given[0].userData, 2);
    EXPECT_EQ(m_Given[0].instance->Parent(), &b->GetGameObject());
}

TEST_F(PoolManagerTest, FailuresGiveEmptyObjectsOrAnErrorLine) {
    const std::string path = "Prefab/Effect/Missing.prefab";
    Ask(path, 1);
    m_Loader->Answer(0, nullptr);
    ASSERT_EQ(m_Given.size(), 1u);
    EXPECT_EQ(m_Given[0].instance, nullptr) << "a template that did not load gives nothing";
    // The failure is remembered: the callback gets null at once and no second load is asked for.
    Ask(path, 2);
    ASSERT_EQ(m_Given.size(), 2u);
    EXPECT_EQ(m_Given[1].instance, nullptr) << "for ever";
    EXPECT_EQ(m_Loader->requests.size(), 1u);

    host::GameObject& stray = Host().SceneWorld().CreateObject("Stray");
    // Releasing to a path that has no pool logs a line and leaves the object active and untouched.
    Pool().Release("Prefab/Effect/Unknown.prefab", &stray);
    EXPECT_TRUE(Logged("Prefab/Effect/Unknown.prefab 对象池不存在"));
    EXPECT_TRUE(stray.ActiveSelf());
    Pool().Release(path, nullptr);

    // m_Pools dangles from here on and must not be used again. With the host gone a request
    // returns false and its callback does not run, so m_Given stays at two.
    Host().SceneWorld().DestroyImmediate(m_Pools);
    EXPECT_EQ(Pool().PoolHost(), nullptr);
    EXPECT_FALSE(Ask("Prefab/Effect/New.prefab", 3)) << "no host, no pool";
    EXPECT_EQ(m_Given.size(), 2u);
}

} // namespace
} // namespace brumbix
