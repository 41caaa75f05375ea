/*
 * Checks that the reference pool reuses objects and keeps its six counters exact, on one thread
 * and across several. Acquire takes an idle object or makes a new one, and Release clears it and
 * puts it back under its own type. Idle objects may rest with the thread that released them, so
 * the threaded tests use latches to hold a thread alive at a known point while another one counts,
 * removes or releases. The pool is static and shared by all tests, which is why the fixture
 * empties it before and after each one.
 */
#include "framework/core/pool/ReferencePool.h"

#include "framework/core/base/GameException.h"
#include "framework/core/utility/TypeName.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace brumbix {
namespace {

// The two fields tell different things: value shows that Clear wiped the object, while clears
// survives the wipe and counts how often that happened.
class Payload : public IReference {
public:
    void Clear() override {
        value = 0;
        ++clears;
    }
    int value = 0;
    int clears = 0;
};

// Adds nothing but a type of its own, which is enough to need a separate pool.
class DerivedPayload final : public Payload {};

// Implements the pool's interface but cannot be created, since Use stays pure.
class AbstractPayload : public IReference {
public:
    virtual void Use() = 0;
};

// Can be created but is no IReference, so it passes the class check and fails the one after it.
class NotPooled {};

// Counts its destructions, to show when the pool really drops an idle object.
class Counted final : public IReference {
public:
    ~Counted() override { ++destroyed; }
    void Clear() override {}
    // Atomic because the pool may destroy an object on a different thread from the one that reads
    // the count.
    static inline std::atomic<int> destroyed{0};
};

// More than one thread keeps for itself, so some of them pass through the shared store.
constexpr int kManyObjects = 100;

class ReferencePoolTest : public ::testing::Test {
protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }

    // Searches a snapshot of all pools by full type name. A type without a pool gives a default
    // info, which the tests read as six zeros, so "no pool" and "empty pool" look alike here.
    template <class T>
    static ReferencePoolInfo InfoOf() {
        for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
            if (info.TypeName == FullTypeName<T>()) {
                return info;
            }
        }
        return {};
    }

    // The numbers hang together: using = acquire - release, and unused + using = add - remove. For
    // {3, 0, 11, 11, 10, 7} that is 11 - 11 = 0 in use and 10 - 7 = 3 idle. New expected rows
    // should satisfy both.
    static void ExpectCounts(const ReferencePoolInfo& info, std::vector<int> expected) {
        EXPECT_EQ(
            (std::vector<int>{info.UnusedReferenceCount, info.UsingReferenceCount, info.AcquireReferenceCount,
                              info.ReleaseReferenceCount, info.AddReferenceCount, info.RemoveReferenceCount}),
            expected)
            << "unused, using, acquire, release, add, remove of " << info.TypeName;
    }
};

TEST_F(ReferencePoolTest, AcquireMakesThenReusesTheSameClearedObject) {
    Payload* first = ReferencePool::Acquire<Payload>();
    EXPECT_EQ(ReferencePool::Count(), 1);
    EXPECT_EQ(InfoOf<Payload>().TypeName, "brumbix::(anonymous namespace)::Payload");
    ExpectCounts(InfoOf<Payload>(), {0, 1, 1, 0, 1, 0});
    first->value = 7;
    ReferencePool::Release(first);
    ExpectCounts(InfoOf<Payload>(), {1, 0, 1, 1, 1, 0});
    Payload* again = ReferencePool::Acquire<Payload>();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->value, 0);
    // The reuse raises acquire to 2 while add stays at 1, since no second object was made.
    ExpectCounts(InfoOf<Payload>(), {0, 1, 2, 1, 1, 0});
    ReferencePool::Release(again);
}

TEST_F(ReferencePoolTest, ADerivedObjectReturnsToItsOwnPoolWhateverTheCallerCallsIt) {
    DerivedPayload* derived = ReferencePool::Acquire<DerivedPayload>();
    Payload* asBase = derived;
    // The pool is chosen by the object's real type, not by the pointer's; otherwise a
    // DerivedPayload could later be handed out as a plain Payload.
    ReferencePool::Release(asBase);
    EXPECT_EQ(InfoOf<DerivedPayload>().UnusedReferenceCount, 1);
    EXPECT_EQ(InfoOf<Payload>().UnusedReferenceCount, 0);
    EXPECT_EQ(ReferencePool::Acquire<DerivedPayload>(), derived);
    ReferencePool::Release(derived);
}

TEST_F(ReferencePoolTest, ASecondReleaseIsRefusedAfterClearingAgainAndKeepsOneIdleCopy) {
    Payload* p = ReferencePool::Acquire<Payload>();
    ReferencePool::Release(p);
    try {
        ReferencePool::Release(p);
        FAIL() << "the second release was accepted";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "The reference has been released.");
    }
    // Clear runs before the duplicate check, so a refused release has already wiped the object
    // once more. The counters ignore the attempt: one release, one idle copy.
    EXPECT_EQ(p->clears, 2);
    ExpectCounts(InfoOf<Payload>(), {1, 0, 1, 1, 1, 0});
}

TEST_F(ReferencePoolTest, AddRemoveAndClearAllKeepTheirCounts) {
    ReferencePool::Add<Payload>(3);
    ExpectCounts(InfoOf<Payload>(), {3, 0, 0, 0, 3, 0});
    // Asking for more than is idle removes what is there: 3 of the 5, and the counts do not go
    // negative.
    ReferencePool::Remove<Payload>(5);
    ExpectCounts(InfoOf<Payload>(), {0, 0, 0, 0, 3, 3});
    ReferencePool::Add<Payload>(2);
    ReferencePool::RemoveAll<Payload>();
    // Add and remove are running totals: 3 + 2 added and 3 + 2 removed, with nothing left idle.
    ExpectCounts(InfoOf<Payload>(), {0, 0, 0, 0, 5, 5});

    ReferencePool::Add<Payload>(1);
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
    ReferencePool::Release(ReferencePool::Acquire<Payload>());
    // ClearAll forgets the history along with the objects, so the counters start again from zero
    // instead of continuing at 6 added.
    ExpectCounts(InfoOf<Payload>(), {1, 0, 1, 1, 1, 0});
}

TEST_F(ReferencePoolTest, TheUntypedFormsCheckTheTypeFirst) {
    struct Case {
        const ReferenceType* type;
        const char* message;
    };
    // The rows follow the order of the checks: null first, then whether the type is a class that
    // can be created, then whether it is an IReference. The last message alone names the type.
    const Case cases[] = {
        {nullptr, "Reference type is invalid."},
        {&ReferenceType::Of<int>(), "Reference type is not a non-abstract class type."},
        {&ReferenceType::Of<AbstractPayload>(), "Reference type is not a non-abstract class type."},
        {&ReferenceType::Of<NotPooled>(),
         "Reference type 'brumbix::(anonymous namespace)::NotPooled' is invalid."},
    };
    for (const Case& c : cases) {
        // Runs the four untyped operations against each bad type, so that none of them skips a
        // check the others make.
        for (int op = 0; op < 4; ++op) {
            try {
                switch (op) {
                case 0:
                    ReferencePool::Acquire(c.type);
                    break;
                case 1:
                    ReferencePool::Add(c.type, 1);
                    break;
                case 2:
                    ReferencePool::Remove(c.type, 1);
                    break;
                default:
                    ReferencePool::RemoveAll(c.type);
                    break;
                }
                ADD_FAILURE() << c.message << " not raised by operation " << op;
            } catch (const GameException& e) {
                EXPECT_STREQ(e.what(), c.message) << "operation " << op;
            }
        }
    }
    // Refused requests must not leave an empty pool behind for the bad type.
    EXPECT_EQ(ReferencePool::Count(), 0);
    try {
        ReferencePool::Release(nullptr);
        ADD_FAILURE() << "a null release was accepted";
    } catch (const GameException& e) {
        EXPECT_STREQ(e.what(), "Reference is invalid.");
    }

    // A valid type given as a value shares the typed form's pool.
    IReference* made = ReferencePool::Acquire(&ReferenceType::Of<Payload>());
    ASSERT_NE(dynamic_cast<Payload*>(made), nullptr);
    ReferencePool::Release(made);
    EXPECT_EQ(ReferencePool::Acquire<Payload>(), made);
    ReferencePool::Release(made);
}

TEST_F(ReferencePoolTest, ThreadsSharingAPoolKeepItConsistent) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < kRounds; ++i) {
                Payload* p = ReferencePool::Acquire<Payload>();
                p->value = i;
                ReferencePool::Release(p);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    const ReferencePoolInfo info = InfoOf<Payload>();
    EXPECT_EQ(info.UsingReferenceCount, 0);
    EXPECT_EQ(info.AcquireReferenceCount, kThreads * kRounds);
    EXPECT_EQ(info.ReleaseReferenceCount, kThreads * kRounds);
    // Nothing was removed, so each object ever made must be idle again once the threads have been
    // joined.
    EXPECT_EQ(info.UnusedReferenceCount, info.AddReferenceCount);
    // A thread holds one object at a time, so four threads never need more than four objects,
    // however the 8000 rounds interleave.
    EXPECT_LE(info.AddReferenceCount, kThreads);
}

TEST_F(ReferencePoolTest, ObjectsIdleInAThreadThatEndedAreHandedBackOnce) {
    // Filled by the thread and read here without a lock, which is sound because the join lies in
    // between.
    std::vector<Payload*> released;
    std::thread([&released] {
        for (int i = 0; i < kManyObjects; ++i) {
            released.push_back(ReferencePool::Acquire<Payload>());
        }
        for (Payload* p : released) {
            ReferencePool::Release(p);
        }
    }).join();
    ExpectCounts(InfoOf<Payload>(), {kManyObjects, 0, kManyObjects, kManyObjects, kManyObjects, 0});

    std::set<Payload*> again;
    for (int i = 0; i < kManyObjects; ++i) {
        again.insert(ReferencePool::Acquire<Payload>());
    }
    // A set drops duplicates, so equality proves two things: the same 100 addresses came back, and
    // none was handed out twice.
    EXPECT_EQ(again, std::set<Payload*>(released.begin(), released.end()));
    ExpectCounts(InfoOf<Payload>(), {0, kManyObjects, 2 * kManyObjects, kManyObjects, kManyObjects, 0});
    for (Payload* p : again) {
        ReferencePool::Release(p);
    }
}

TEST_F(ReferencePoolTest, CountsStayExactWhileThreadsStillHoldIdleObjectsAndAfterTheyEnd) {
    // Four threads acquire and the main thread releases, as queued events do.
    constexpr int kThreads = 4;
    // Sized before the threads start, so each one writes to its own inner list and the outer
    // vector never moves.
    std::vector<std::vector<Payload*>> taken(kThreads);
    std::latch handedOver(kThreads);
    // Keeps the threads alive during the first count. Without it they might already have ended,
    // and idle objects still held by live threads would go unchecked.
    std::latch counted(1);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kManyObjects; ++i) {
                taken[t].push_back(ReferencePool::Acquire<Payload>());
            }
            // Each thread also keeps some released objects of its own.
            for (int i = 0; i < 10; ++i) {
                ReferencePool::Release(taken[t].back());
                taken[t].pop_back();
            }
            handedOver.count_down();
            counted.wait();
        });
    }
    handedOver.wait();
    // The threads released 10 objects each, 40 in all, and the main thread now releases the other
    // 360, which makes the 400 expected below.
    for (const auto& list : taken) {
        for (Payload* p : list) {
            ReferencePool::Release(p);
        }
    }
    constexpr int kAll = kThreads * kManyObjects;
    ExpectCounts(InfoOf<Payload>(), {kAll, 0, kAll, kAll, kAll, 0});
    counted.count_down();
    for (std::thread& t : threads) {
        t.join();
    }
    // The end of a thread moves its idle objects but is no acquire, release or removal, so the
    // counts match those taken before.
    ExpectCounts(InfoOf<Payload>(), {kAll, 0, kAll, kAll, kAll, 0});
}

TEST_F(ReferencePoolTest, ARemovalDropsTheIdleObjectsAnotherLiveThreadHolds) {
    // A thread keeps 10 idle objects, waits while the main thread removes, then acquires and releases one.
    struct Case {
        const char* name;
        std::function<void()> drop;
        int destroyed;
        std::vector<int> afterDrop;
        std::vector<int> afterThread;
    };
    // After RemoveAll nothing is idle, so the thread's last acquire makes an eleventh object.
    // After Remove<Counted>(7) three are left and one of them is reused, so add stays at 10 while
    // acquire reaches 11.
    const Case cases[] = {
        {"RemoveAll",
         [] { ReferencePool::RemoveAll<Counted>(); },
         10,
         {0, 0, 10, 10, 10, 10},
         {1, 0, 11, 11, 11, 10}},
        {"Remove",
         [] { ReferencePool::Remove<Counted>(7); },
         7,
         {3, 0, 10, 10, 10, 7},
         {3, 0, 11, 11, 10, 7}},
        // The pool is forgotten, so the thread starts a new one.
        {"ClearAll", [] { ReferencePool::ClearAll(); }, 10, {0, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReferencePool::ClearAll();
        // Reset after ClearAll, because that call destroys the objects left by the previous case
        // and would add them to this one's count.
        Counted::destroyed = 0;
        std::latch holding(1);
        std::latch dropped(1);
        std::thread holder([&] {
            std::vector<Counted*> mine;
            for (int i = 0; i < 10; ++i) {
                mine.push_back(ReferencePool::Acquire<Counted>());
            }
            // Released only after all ten are held. Releasing inside the first loop would reuse a
            // single object and leave one idle instead of ten.
            for (Counted* p : mine) {
                ReferencePool::Release(p);
            }
            holding.count_down();
            dropped.wait();
            ReferencePool::Release(ReferencePool::Acquire<Counted>());
        });
        holding.wait();
        c.drop();
        EXPECT_EQ(Counted::destroyed, c.destroyed);
        ExpectCounts(InfoOf<Counted>(), c.afterDrop);
        dropped.count_down();
        holder.join();
        ExpectCounts(InfoOf<Counted>(), c.afterThread);
        // Unchanged after the thread has ended: its last idle object is handed back to the pool,
        // not destroyed.
        EXPECT_EQ(Counted::destroyed, c.destroyed);
    }
}

TEST_F(ReferencePoolTest, AnObjectIdleInAnotherThreadIsRefusedASecondRelease) {
    Payload* p = nullptr;
    std::latch released(1);
    std::latch checked(1);
    std::thread owner([&] {
        p = ReferencePool::Acquire<Payload>();
        ReferencePool::Release(p);
        // The latch also orders memory: p is written before the count-down and read after the
        // wait, so it needs no lock.
        released.count_down();
        checked.wait();
    });
    released.wait();
    EXPECT_THROW(ReferencePool::Release(p), GameException);
    ExpectCounts(InfoOf<Payload>(), {1, 0, 1, 1, 1, 0});
    checked.count_down();
    owner.join();
    // Once the owner has ended, its single idle copy can be acquired from this thread.
    EXPECT_EQ(ReferencePool::Acquire<Payload>(), p);
    ReferencePool::Release(p);
}

TEST_F(ReferencePoolTest, AnObjectReleasedAfterItsThreadHandedItsPartBackStillReturnsToThePool) {
    // Made before the thread first uses the pool, so it is destroyed after the pool's part of the thread.
    struct Holder {
        ~Holder() { ReferencePool::Release(held); }
        Payload* held = nullptr;
    };
    Payload* made = nullptr;
    std::thread([&made] {
        // Constructed when control reaches this line, and thread-local objects are destroyed in
        // reverse order of construction. Moving it below the first Acquire would let Holder
        // release early and miss the late path.
        thread_local Holder holder;
        holder.held = made = ReferencePool::Acquire<Payload>();
    }).join();
    ExpectCounts(InfoOf<Payload>(), {1, 0, 1, 1, 1, 0});
    EXPECT_EQ(ReferencePool::Acquire<Payload>(), made);
    ReferencePool::Release(made);
}

} // namespace
} // namespace brumbix
