/*
 * Checks how GameEntry fills, finds, visits and empties its module list. The tests ask
 * GetComponent for types that have no slot, ProbeModule and the TraceModule instances, so they can
 * watch a module being created on demand and then updated by Frame(). The trace is a
 * namespace-scope vector that outlives a single test, so the test that reads it clears it first.
 */
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace brumbix {
namespace {

// Counts its own updates so that the visiting order can be checked.
class ProbeModule final : public GameModule {
public:
    void Update(float, float) override { ++updates; }
    int updates = 0;
};

std::vector<std::string> g_Visits;

// Records its visits in one shared trace; the first one can throw or register another module.
template <int N>
class TraceModule final : public GameModule {
public:
    void Update(float, float) override {
        // Recorded ahead of the throw, so a failing update still shows up in the trace.
        g_Visits.push_back("T" + std::to_string(N));
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("module failed");
        }
        // Bounds the template recursion: TraceModule<1> names TraceModule<11>, whose body skips
        // this branch. Without the bound each instance would instantiate the next one endlessly.
        if constexpr (N < 10) {
            if (registerNext) {
                registerNext = false;
                GameEntry::GetComponent<TraceModule<N + 10>>();
            }
        }
    }
    bool throwNext = false;
    bool registerNext = false;
};

// Turns a rejected call into false instead of a compile error. This works only while GetComponent
// states its limit as a constraint on the declaration, not as an assertion in its body.
template <class T>
concept Askable = requires {
    GameEntry::GetComponent<T>();
};
static_assert(Askable<ProbeModule>);
static_assert(!Askable<int>, "only modules can be asked for");
static_assert(!Askable<std::string>, "only modules can be asked for");

using GameEntryTest = test::FrameworkFixture;

TEST_F(GameEntryTest, CreatesTheModulesInSlotOrder) {
    ASSERT_EQ(GameEntry::Modules().size(), kModuleSlotCount);
    for (std::size_t i = 0; i < kModuleSlotCount; ++i) {
        // Slot values double as indexes into the module list, so reordering either one alone
        // breaks this.
        EXPECT_EQ(GameEntry::Modules()[i].get(), &GameEntry::Slot(static_cast<ModuleSlot>(i)))
            << ModuleSlotName(static_cast<ModuleSlot>(i));
    }
    EXPECT_EQ(&GameEntry::Event(), &GameEntry::Slot(ModuleSlot::Event));
}

TEST_F(GameEntryTest, GetComponentReturnsTheRegisteredInstance) {
    EXPECT_EQ(&GameEntry::GetComponent<LoggerManager>(), &GameEntry::Logger());
    EXPECT_EQ(GameEntry::Modules().size(), kModuleSlotCount);
    ProbeModule& probe = GameEntry::GetComponent<ProbeModule>();
    EXPECT_EQ(&GameEntry::GetComponent<ProbeModule>(), &probe);
    EXPECT_EQ(GameEntry::Modules().size(), kModuleSlotCount + 1);
}

TEST_F(GameEntryTest, RefusesNullAndDuplicateModules) {
    test::LogCapture log;
    GameEntry::RegisterComponent(nullptr);
    GameModule& first = GameEntry::GetComponent<ProbeModule>();
    GameEntry::RegisterComponent(std::make_unique<ProbeModule>());
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Game Framework component is invalid.");
    EXPECT_EQ(
        errors[1],
        "Game Framework component type 'brumbix::(anonymous namespace)::ProbeModule' is already exist.");
    EXPECT_EQ(&GameEntry::GetComponent<ProbeModule>(), &first);
}

TEST_F(GameEntryTest, EveryFrameVisitsEachModuleOnceAndShutdownEndsIt) {
    ProbeModule& probe = GameEntry::GetComponent<ProbeModule>();
    Frame();
    Frame();
    EXPECT_EQ(probe.updates, 2);
    GameEntry::Shutdown();
    Frame();
    EXPECT_EQ(probe.updates, 2);
    EXPECT_TRUE(GameEntry::Modules().empty());
    EXPECT_EQ(&GameEntry::Event(), &GameEntry::Slot(ModuleSlot::Event));
}

TEST_F(GameEntryTest, VisitsInRegistrationOrderAndAThrowEndsOnlyThatFramesPass) {
    g_Visits.clear();
    auto& first = GameEntry::GetComponent<TraceModule<1>>();
    GameEntry::GetComponent<TraceModule<2>>();
    first.registerNext = true;
    Frame(); // the module registered during the pass is visited in the same pass
    first.throwNext = true;
    EXPECT_THROW(Frame(), std::runtime_error);
    Frame();
    // Frame one gives T1, T2, T11. In frame two T1 records itself and throws, so T2 and T11 are
    // skipped. Frame three runs in full again, which makes seven entries.
    EXPECT_EQ(g_Visits, (std::vector<std::string>{"T1", "T2", "T11", "T1", "T1", "T2", "T11"}));
}

} // namespace
} // namespace brumbix
