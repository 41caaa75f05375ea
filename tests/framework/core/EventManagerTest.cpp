/*
 * Exercises event dispatch, both queued and immediate, by comparing a shared trace of handler
 * calls with the exact sequence expected. Fire leaves an event in the queue until Update or a
 * whole Frame drains it, while FireNow has run the handlers by the time it returns. Payloads come
 * from ReferencePool and go back there after dispatch, so several tests check object identity and
 * use counts as well as calls. Handlers reach their receivers through raw pointers, so a recorder
 * or sink has to outlive each dispatch that can still call it. The EventPoolTest cases build pools
 * directly to try single modes.
 */
#include "framework/core/event/EventManager.h"

#include "framework/core/base/GameException.h"
#include "framework/core/event/EventPool.h"
#include "framework/core/fsm/FsmManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/pool/ReferencePoolInfo.h"
#include "framework/core/timer/TimerManager.h"
#include "support/FrameworkFixture.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace brumbix {
namespace {

constexpr int kPing = 7001;
constexpr int kPong = 7002;

// Writes what it receives into a shared trace; its two methods are two distinct handlers.
struct Recorder {
    // Both methods dereference this without a check, so a recorder needs a trace before it is
    // subscribed; Make supplies the fixture's.
    std::vector<std::string>* trace = nullptr;
    std::string name;
    // Runs after the trace entry is written, so calls it causes appear behind their cause, and a
    // reaction that throws still leaves its own entry.
    std::function<void(const GameEventArgs&)> then;
    // Kept for comparing addresses. After the dispatch the payload is back in its pool and may be
    // cleared or handed out again, so its values must not be read through these.
    std::vector<const GameEventArgs*> seen;

    void OnEvent(ObjectRef, const GameEventArgs& e) {
        trace->push_back(name + ":" + std::to_string(e.Id()));
        seen.push_back(&e);
        if (then) {
            then(e);
        }
    }
    void OnOther(ObjectRef, const GameEventArgs& e) {
        trace->push_back(name + "/other:" + std::to_string(e.Id()));
    }

    // Builds a new handler on each call, bound to this object's address. Unsubscribing with a
    // second one works because handlers compare by method and receiver; a recorder copied or moved
    // elsewhere would no longer match.
    EventHandler Handler() { return EventHandler::Of<&Recorder::OnEvent>(this); }
};

class TraceState final : public FsmState<Recorder> {
public:
    int Id() const override { return 1; }

protected:
    void OnExecute(float, float) override { FSM()->Owner().trace->push_back("fsm"); }
};

// A free function has no receiver to hold a counter. The value outlasts a test, so a test that
// reads it has to set it to 0 first.
int g_FreeCalls = 0;
void CountFreeCall(ObjectRef, const GameEventArgs&) {
    ++g_FreeCalls;
}

class EventManagerTest : public test::FrameworkFixture {
protected:
    EventManager& Events() { return GameEntry::Event(); }
    Recorder Make(std::string name) { return Recorder{&trace, std::move(name), {}, {}}; }

    std::vector<std::string> trace;
};

TEST_F(EventManagerTest, QueuedEventsWaitForTheNextDrainWhichRunsBeforeMachinesAndTimers) {
    Recorder a = Make("a");
    Events().Subscribe(kPing, a.Handler());
    Fsm<Recorder>::States states;
    states.push_back(std::make_unique<TraceState>());
    GameEntry::FSM().CreateFsm(&a, std::move(states)).Start(1);
    GameEntry::Timer().AddTimer(nullptr, 0, [this] { trace.push_back("timer"); });

    Events().Fire(nullptr, kPing);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Events().EventCount(), 1);
    // A single frame has to run all three. Machines stepped ahead of the drain would put "fsm" in
    // front of "a:7001".
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001", "fsm", "timer"}));
    EXPECT_EQ(Events().EventCount(), 0);
}

TEST_F(EventManagerTest, EventsQueuedDuringTheDrainJoinTheSameDrainAfterEarlierOnes) {
    Recorder a = Make("a");
    a.then = [this](const GameEventArgs& e) {
        if (e.Id() == kPing) {
            Events().Fire(nullptr, kPong);
        }
    };
    Events().Subscribe(kPing, a.Handler());
    Events().Subscribe(kPong, a.Handler());
    Events().Fire(nullptr, kPing);
    // Nothing handles 7003, so it leaves no trace. Handling 7001 adds 7002 behind it, and one
    // Update has to take all three events to bring the count to 0.
    Events().Fire(nullptr, 7003);
    Events().Update(0, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001", "a:7002"}));
    EXPECT_EQ(Events().EventCount(), 0);
}

TEST_F(EventManagerTest, FireNowInsideAHandlerDispatchesBeforeItReturns) {
    Recorder a = Make("a");
    Recorder b = Make("b");
    a.then = [this](const GameEventArgs&) {
        Events().FireNow(nullptr, kPong, 5);
        // Written only once FireNow is back, so "b:7002" standing before it shows that the inner
        // dispatch was nested and not queued.
        trace.push_back("a returns");
    };
    Events().Subscribe(kPing, a.Handler());
    Events().Subscribe(kPong, b.Handler());
    Events().Fire(nullptr, kPing);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001", "b:7002", "a returns"}));
}

TEST_F(EventManagerTest, AnEventFiredFromAnotherThreadIsDispatchedOnTheMainThreadDrain) {
    Recorder a = Make("a");
    // A default thread id equals that of no running thread, so the last check fails if the handler
    // never ran.
    std::thread::id handledOn;
    a.then = [&](const GameEventArgs&) { handledOn = std::this_thread::get_id(); };
    Events().Subscribe(kPing, a.Handler());
    // The join means Fire has finished before the trace is checked, so an empty trace shows the
    // event is waiting, not merely late.
    std::thread([this] { Events().Fire(nullptr, kPing, std::string("from afar")); }).join();
    EXPECT_TRUE(trace.empty());
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001"}));
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST_F(EventManagerTest, HandlersShareOnePayloadInSubscriptionOrderAndItReturnsClearedToThePool) {
    Recorder a = Make("a");
    Recorder b = Make("b");
    std::vector<int> values;
    b.then = [&](const GameEventArgs& e) {
        // The cast holds because the literal "text" is stored as a std::string. The first value
        // fired lands in DataT and the second in DataK.
        const auto& data = static_cast<const EventData<int, std::string>&>(e);
        values.push_back(data.DataT);
        EXPECT_EQ(data.DataK, "text");
    };
    Events().Subscribe(kPing, a.Handler());
    Events().Subscribe(kPing, b.Handler());
    Events().FireNow(nullptr, kPing, 42, "text");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001", "b:7001"}));
    EXPECT_EQ(values, std::vector<int>{42});
    // Stops the test on failure, because the next line indexes element 0.
    ASSERT_EQ(a.seen.size(), 1u);
    EXPECT_EQ(a.seen[0], b.seen[0]);
    // The payload is idle in its pool now, so the next acquire of its type hands it out again, cleared.
    auto* again = ReferencePool::Acquire<EventData<int, std::string>>();
    EXPECT_EQ(static_cast<const GameEventArgs*>(again), a.seen[0]);
    EXPECT_EQ(again->Id(), 0);
    EXPECT_EQ(again->DataT, 0);
    EXPECT_TRUE(again->DataK.empty());
    // This payload never enters a queue, so no dispatch returns it and the test has to.
    ReferencePool::Release(again);
}

TEST_F(EventManagerTest, AnEventWithoutHandlersIsDroppedAndItsPayloadReturned) {
    auto* payload = ReferencePool::Acquire<EventData<double>>()->Init(kPing, 2.5);
    Events().Fire(nullptr, payload);
    Frame();
    // Acquiring takes the same object back into use, so the read below and the Release after it
    // act on a live reference.
    EXPECT_EQ(ReferencePool::Acquire<EventData<double>>(), payload);
    EXPECT_EQ(payload->Data, 0.0);
    ReferencePool::Release(payload);
}

TEST_F(EventManagerTest, PayloadValuesTakeTheirEventValueTypes) {
    Recorder a = Make("a");
    const GameEventArgs* got = nullptr;
    int object = 0;
    // The address is used after the dispatch has ended. That works because the pool keeps a
    // returned payload instead of deleting it, and typeid needs only its dynamic type, not its
    // cleared values.
    a.then = [&](const GameEventArgs& e) { got = &e; };
    Events().Subscribe(kPing, a.Handler());

    // A literal becomes std::string and an object pointer becomes ObjectRef, so handlers cast to
    // these types and not to the types written at the call.
    Events().FireNow(nullptr, kPing, "text", &object);
    EXPECT_EQ(typeid(*got), typeid(EventData<std::string, ObjectRef>));
    Events().FireNow(nullptr, kPing, 1.5f);
    EXPECT_EQ(typeid(*got), typeid(EventData<float>));
    Events().FireNow(nullptr, kPing);
    EXPECT_EQ(typeid(*got), typeid(EventData<>));
    Events().Fire(nullptr, kPing, 1, 2, 3.0f);
    Events().Update(0, 0);
    EXPECT_EQ(typeid(*got), typeid(EventData<int, int, float>));
}

TEST_F(EventManagerTest, TheSenderArrivesAsTheObjectThatFired) {
    Recorder sender = Make("sender");
    ObjectRef got;
    struct Probe {
        ObjectRef* got;
        void On(ObjectRef s, const GameEventArgs&) { *got = s; }
    } probe{&got};
    Events().Subscribe(kPing, EventHandler::Of<&Probe::On>(&probe));
    Events().FireNow(&sender, kPing);
    EXPECT_EQ(got, ObjectRef(&sender));
    EXPECT_EQ(got.As<Recorder>(), &sender);
    // The reference remembers the type it was made from, so asking for another type gives null
    // instead of a wrongly cast pointer.
    EXPECT_EQ(got.As<Probe>(), nullptr);
}

TEST_F(EventManagerTest, HandlersAreEqualByMethodAndReceiver) {
    Recorder a = Make("a");
    Recorder b = Make("b");
    Events().Subscribe(kPing, a.Handler());
    Events().Subscribe(kPing, EventHandler::Of<&Recorder::OnOther>(&a));
    Events().Subscribe(kPing, b.Handler());
    EXPECT_EQ(Events().Count(kPing), 3);
    EXPECT_TRUE(Events().Check(kPing, EventHandler::Of<&Recorder::OnEvent>(&a)));

    // Only the OnEvent entry goes. OnOther on the same receiver is a different handler and stays,
    // which takes the count from 3 to 2.
    Events().Unsubscribe(kPing, EventHandler::Of<&Recorder::OnEvent>(&a));
    EXPECT_EQ(Events().Count(kPing), 2);
    EXPECT_FALSE(Events().Check(kPing, a.Handler()));
    EXPECT_TRUE(Events().Check(kPing, b.Handler()));
    // Unknown ids and handlers are ignored; an emptied list still counts as an id with handlers.
    Events().Unsubscribe(kPong, a.Handler());
    Events().Unsubscribe(kPing, a.Handler());
    Events().Unsubscribe(kPing, b.Handler());
    Events().Unsubscribe(kPing, EventHandler::Of<&Recorder::OnOther>(&a));
    EXPECT_EQ(Events().Count(kPing), 0);
    // The one id is kPing. Unsubscribing from kPong, which never had a handler, must not create an
    // entry for it.
    EXPECT_EQ(Events().EventHandlerCount(), 1);
}

TEST_F(EventManagerTest, UnsubscribeOwnerRemovesEveryHandlerOfThatObject) {
    Recorder a = Make("a");
    Recorder b = Make("b");
    Events().Subscribe(kPing, a.Handler());
    Events().Subscribe(kPong, EventHandler::Of<&Recorder::OnOther>(&a));
    Events().Subscribe(kPing, b.Handler());
    // Matches on the receiver alone, across ids and methods: one call removes OnEvent under kPing
    // and OnOther under kPong.
    Events().UnsubscribeOwner(&a);
    EXPECT_EQ(Events().Count(kPing), 1);
    EXPECT_EQ(Events().Count(kPong), 0);
    EXPECT_TRUE(Events().Check(kPing, b.Handler()));
}

// Fires the same id twice per case: "first" is the trace while the list changes, "second" the
// trace of the list left behind. Handler a acts again in the second round, so an action has to
// give a steady result when repeated.
TEST_F(EventManagerTest, TheWalkSurvivesHandlersThatChangeTheList) {
    struct Case {
        const char* name;
        // What handler "a" (the first of a, b, c) does to the list when called.
        std::function<void(EventManager&, Recorder&, Recorder&, Recorder&, Recorder&)> act;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::vector<Case> cases = {
        {"a unsubscribes itself",
         [](EventManager& ev, Recorder& a, Recorder&, Recorder&, Recorder&) {
             // Removes the very entry being called, so the walk must not depend on it to find b.
             ev.Unsubscribe(kPing, a.Handler());
         },
         {"a:7001", "b:7001", "c:7001"},
         {"b:7001", "c:7001"}},
        {"a unsubscribes b, the next one",
         [](EventManager& ev, Recorder&, Recorder& b, Recorder&, Recorder&) {
             // The walk was going to b next. Its position has to move on to c when b is removed,
             // or it would follow an entry that is gone.
             ev.Unsubscribe(kPing, b.Handler());
         },
         {"a:7001", "c:7001"},
         {"a:7001", "c:7001"}},
        {"a subscribes d, which joins this walk",
         [](EventManager& ev, Recorder&, Recorder&, Recorder&, Recorder& d) {
             // Handler a runs again in the second round, and this check keeps d from being
             // subscribed twice.
             if (!ev.Check(kPing, d.Handler())) {
                 ev.Subscribe(kPing, d.Handler());
             }
         },
         {"a:7001", "b:7001", "c:7001", "d:7001"},
         {"a:7001", "b:7001", "c:7001", "d:7001"}},
        {"a subscribes again after unsubscribing, moving to the end",
         [](EventManager& ev, Recorder& a, Recorder&, Recorder&, Recorder&) {
             // The list a, b, c becomes b, c, a while the walk is at its first entry, so the walk
             // goes on through b and c and meets a again. That second call moves a once more, but
             // a is then the last entry, so the walk ends: a, b, c, a.
             ev.Unsubscribe(kPing, a.Handler());
             ev.Subscribe(kPing, a.Handler());
         },
         {"a:7001", "b:7001", "c:7001", "a:7001"},
         {"b:7001", "c:7001", "a:7001"}},
        {"a dispatches the event again, in which b unsubscribes c",
         [](EventManager& ev, Recorder&, Recorder& b, Recorder& c, Recorder&) {
             // An unset reaction on b also means "not done yet"; without this check a would fire
             // the event inside itself without end. The inner walk calls a, then b, which removes
             // c; the outer walk then goes on to b and finds no c: a, a, b, b.
             if (!b.then) {
                 b.then = [&ev, &c](const GameEventArgs&) { ev.Unsubscribe(kPing, c.Handler()); };
                 ev.FireNow(nullptr, kPing);
             }
         },
         {"a:7001", "a:7001", "b:7001", "b:7001"},
         {"a:7001", "b:7001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Drops the handlers of the previous case. Their recorders died with that loop pass, and a
        // leftover entry would be called through a dangling pointer.
        Events().Shutdown();
        Recorder a = Make("a");
        Recorder b = Make("b");
        Recorder cc = Make("c");
        Recorder d = Make("d");
        a.then = [&](const GameEventArgs&) { c.act(Events(), a, b, cc, d); };
        Events().Subscribe(kPing, a.Handler());
        Events().Subscribe(kPing, b.Handler());
        Events().Subscribe(kPing, cc.Handler());
        Events().FireNow(nullptr, kPing);
        EXPECT_EQ(trace, c.first);
        trace.clear();
        Events().FireNow(nullptr, kPing);
        EXPECT_EQ(trace, c.second);
        // Each handler still subscribed is called once in the second round, so the trace length
        // equals the list length.
        EXPECT_EQ(Events().Count(kPing), static_cast<int>(c.second.size()));
    }
}

TEST_F(EventManagerTest, AHandlerSubscribedByTheLastHandlerWaitsForTheNextEvent) {
    Recorder a = Make("a");
    Recorder d = Make("d");
    a.then = [&](const GameEventArgs&) {
        if (!Events().Check(kPing, d.Handler())) {
            // While a runs as the last entry, the walk has no next one, and d appended now is not
            // picked up. In the table above c still followed a, which is why d was reached there.
            Events().Subscribe(kPing, d.Handler());
        }
    };
    Events().Subscribe(kPing, a.Handler());
    Events().FireNow(nullptr, kPing);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001"}));
    Events().FireNow(nullptr, kPing);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001", "a:7001", "d:7001"}));
}

TEST_F(EventManagerTest, TheDefaultHandlerTakesIdsWithoutHandlers) {
    Recorder a = Make("a");
    g_FreeCalls = 0;
    Events().Subscribe(kPing, a.Handler());
    Events().SetDefaultHandler(EventHandler::Of<&CountFreeCall>());
    Events().FireNow(nullptr, kPing);
    Events().FireNow(nullptr, kPong);
    EXPECT_EQ(trace, std::vector<std::string>{"a:7001"});
    // Only kPong lacks a handler; a count of 2 would mean the default handler also ran for kPing.
    EXPECT_EQ(g_FreeCalls, 1);
    // A free function is a handler like any other: equal to itself built anew.
    Events().Subscribe(kPong, EventHandler::Of<&CountFreeCall>());
    EXPECT_TRUE(Events().Check(kPong, EventHandler::Of<&CountFreeCall>()));
    Events().Unsubscribe(kPong, EventHandler::Of<&CountFreeCall>());
    EXPECT_EQ(Events().Count(kPong), 0);
}

TEST_F(EventManagerTest, AThrowingHandlerEndsItsDispatchAndLeavesTheRestQueued) {
    Recorder a = Make("a");
    Recorder b = Make("b");
    a.then = [](const GameEventArgs& e) {
        if (e.Id() == kPing) {
            throw GameException("boom");
        }
    };
    Events().Subscribe(kPing, a.Handler());
    Events().Subscribe(kPing, b.Handler());
    Events().Subscribe(kPong, a.Handler());
    EXPECT_THROW(Events().FireNow(nullptr, kPing), GameException);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001"}));

    trace.clear();
    Events().Fire(nullptr, kPing);
    Events().Fire(nullptr, kPong);
    EXPECT_THROW(Events().Update(0, 0), GameException);
    // The event whose handler threw has left the queue and is not tried again, so only the 7002
    // event remains for the next Update.
    EXPECT_EQ(Events().EventCount(), 1);
    Events().Update(0, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7001", "a:7002"}));
    // The queue's lock was released: another thread can still queue.
    std::thread([this] { Events().Fire(nullptr, kPong); }).join();
    // Had the failed drain kept the lock, the other thread would have blocked in Fire and the join
    // would not have returned.
    EXPECT_EQ(Events().EventCount(), 1);
}

TEST_F(EventManagerTest, ShutdownInsideAHandlerStopsTheWalkAndReturnsWhatWasQueued) {
    Recorder a = Make("a");
    Recorder b = Make("b");
    a.then = [this](const GameEventArgs&) { Events().Shutdown(); };
    Events().Subscribe(kPing, a.Handler());
    Events().Subscribe(kPing, b.Handler());
    Events().Fire(nullptr, kPing, 1);
    Events().Fire(nullptr, kPing, 2);
    std::thread([this] { Events().Fire(nullptr, kPing, 3); }).join();
    Events().Update(0, 0);
    // Shutdown runs during the first event: b is not called for it, and the events carrying 2 and
    // 3 are dropped without a dispatch.
    EXPECT_EQ(trace, std::vector<std::string>{"a:7001"});
    EXPECT_EQ(Events().EventCount(), 0);
    EXPECT_EQ(Events().EventHandlerCount(), 0);
    // Covers the payload that was being dispatched as well as the two dropped ones; one not
    // returned would leave a use count above 0.
    for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
        EXPECT_EQ(info.UsingReferenceCount, 0) << info.TypeName;
    }
}

// Events keep the order they were queued in, whichever thread queued them.
TEST_F(EventManagerTest, EventsFromOtherThreadsKeepTheirPlaceAmongTheMainThreads) {
    std::vector<int> order;
    struct Sink {
        std::vector<int>* order;
        void On(ObjectRef, const GameEventArgs& e) {
            order->push_back(static_cast<const EventData<int>&>(e).Data);
        }
    } sink{&order};
    Events().Subscribe(kPing, EventHandler::Of<&Sink::On>(&sink));
    auto fireElsewhere = [this](int value) {
        std::thread([this, value] { Events().Fire(nullptr, kPing, value); }).join();
    };
    fireElsewhere(1);
    Events().Fire(nullptr, kPing, 2);
    fireElsewhere(3);
    fireElsewhere(4);
    Events().Fire(nullptr, kPing, 5);
    fireElsewhere(6);
    // Counts events from all threads together before the drain. Each helper thread was joined
    // before the next Fire, so the queue order is fixed as 1 to 6.
    EXPECT_EQ(Events().EventCount(), 6);
    Events().Update(0, 0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Gives each case a new pool, so handlers and events left by one failing action cannot affect the
// next. Messages are compared in full, so a change of wording has to be made here too.
TEST(EventPoolTest, MisuseFailsWithItsMessage) {
    struct Probe {
        void On(ObjectRef, const GameEventArgs&) {}
        void Other(ObjectRef, const GameEventArgs&) {}
    } probe;
    const EventHandler on = EventHandler::Of<&Probe::On>(&probe);
    const EventHandler other = EventHandler::Of<&Probe::Other>(&probe);
    struct Case {
        const char* name;
        EventPoolMode mode;
        std::function<void(EventPool&)> act;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no handler", EventPoolMode::AllowMultiHandler, [](EventPool& p) { p.Subscribe(1, EventHandler()); },
         "Event handler is invalid."},
        {"no handler to unsubscribe", EventPoolMode::AllowMultiHandler,
         [](EventPool& p) { p.Unsubscribe(1, EventHandler()); }, "Event handler is invalid."},
        {"same handler twice", EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler,
         [&](EventPool& p) {
             // The first call succeeds and the second throws. Several handlers are allowed in this
             // mode, so the refusal is about the repeat, not the number.
             p.Subscribe(5, on);
             p.Subscribe(5, on);
         },
         "Event '5' not allow duplicate handler."},
        {"second handler without multi", EventPoolMode::Default,
         [&](EventPool& p) {
             p.Subscribe(6, on);
             p.Subscribe(6, other);
         },
         "Event '6' not allow multi handler."},
        {"no handler for the event", EventPoolMode::Default,
         [](EventPool& p) { p.FireNow(nullptr, ReferencePool::Acquire<EventData<>>()->Init(8)); },
         "Event '8' not allow no handler."},
        {"no payload", EventPoolMode::AllowNoHandler, [](EventPool& p) { p.Fire(nullptr, nullptr); },
         "Event args is invalid."},
        {"a payload queued twice", EventPoolMode::AllowNoHandler,
         [](EventPool& p) {
             auto* e = ReferencePool::Acquire<EventData<>>()->Init(9);
             // A payload goes back to the reference pool after its dispatch, so one object queued
             // twice would be returned twice.
             p.Fire(nullptr, e);
             p.Fire(nullptr, e);
         },
         "Event args is already queued."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventPool pool(c.mode);
        try {
            c.act(pool);
            ADD_FAILURE() << "no exception";
        } catch (const GameException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(EventPoolTest, DuplicatesAreAcceptedWhenTheModeAllowsThem) {
    int calls = 0;
    struct Probe {
        int* calls;
        void On(ObjectRef, const GameEventArgs&) { ++*calls; }
    } probe{&calls};
    // With duplicates allowed, subscribing an equal handler adds a second entry, and one event
    // calls it twice.
    EventPool pool(EventPoolMode::AllowMultiHandler | EventPoolMode::AllowDuplicateHandler);
    pool.Subscribe(1, EventHandler::Of<&Probe::On>(&probe));
    pool.Subscribe(1, EventHandler::Of<&Probe::On>(&probe));
    pool.FireNow(nullptr, ReferencePool::Acquire<EventData<>>()->Init(1));
    EXPECT_EQ(calls, 2);
}

// Eight threads queue a million events in all while the main thread drains; every one arrives once.
TEST_F(EventManagerTest, EightThreadsFiringAMillionEventsLoseNone) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 125000;
    // Indexed by the number of the firing thread. Only the sink writes here, on the thread that
    // calls Update, so no lock is needed.
    std::vector<std::int64_t> sums(kThreads, 0);
    std::vector<int> counts(kThreads, 0);
    struct Sink {
        std::vector<std::int64_t>* sums;
        std::vector<int>* counts;
        void On(ObjectRef, const GameEventArgs& e) {
            const auto& data = static_cast<const EventData<int, int>&>(e);
            (*sums)[data.DataT] += data.DataK;
            ++(*counts)[data.DataT];
        }
    } sink{&sums, &counts};
    Events().Subscribe(kPing, EventHandler::Of<&Sink::On>(&sink));

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 1; i <= kPerThread; ++i) {
                // Kept short so that the pools stay small; the drain catches up meanwhile.
                while (Events().EventCount() > 256) {
                    std::this_thread::yield();
                }
                Events().Fire(nullptr, kPing, t, i);
            }
        });
    }
    int received = 0;
    // Draining has to go on until all events are in. The firing threads wait while more than 256
    // are queued, so joining them first could block for good.
    while (received < kThreads * kPerThread) {
        Events().Update(0, 0);
        received = 0;
        for (int c : counts) {
            received += c;
        }
        std::this_thread::yield();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // All threads have ended, so this drain would deliver any surplus event and push a count over
    // its target.
    Events().Update(0, 0);
    // The sum of 1 to 125000 is 7812562500, which does not fit 32 bits, so the cast has to come
    // before the multiplication. Together with the count it exposes one event lost and another
    // delivered twice.
    const std::int64_t expected = static_cast<std::int64_t>(kPerThread) * (kPerThread + 1) / 2;
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(counts[t], kPerThread) << t;
        EXPECT_EQ(sums[t], expected) << t;
    }
    EXPECT_EQ(Events().EventCount(), 0);
}

} // namespace
} // namespace brumbix
