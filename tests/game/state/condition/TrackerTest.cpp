/*
 * Exercises the condition trackers, which listen for events or run on a timer and call back once
 * their condition holds. The fixture starts single or composite ones whose callbacks append to two
 * lists, and counts live trackers above those the new game has itself. Events raised by the
 * account wait for Drain, while FireNow and LevelPart reach the trackers without it. A tracker
 * that finishes releases itself and its children; the role tracker keeps answering until its owner
 * releases it.
 */
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ExtendsBasetype.h"
#include "game/state/condition/TaskLogicComposite.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class TrackerTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        Drain();
        // Taken after the new game has settled, so that its own trackers are left out of Live().
        m_Base = Trackers().LiveCount();
    }

    // Starts a single-condition tracker that records its callbacks.
    TaskLogicData* StartSingle(ETaskConditionType type, std::int32_t itemId, double need) {
        // Null for a type that has no tracker, which is handed on to the caller.
        TaskLogicData* tracker = Trackers().GetTask(type);
        if (tracker != nullptr) {
            tracker->Init(0, itemId, need, [this](std::int32_t value) { calls.push_back(value); });
        }
        return tracker;
    }
    TaskLogicData* StartComposite(ETaskConditionType type, const char* needs,
                                  std::vector<std::int32_t> finished) {
        TaskLogicData* tracker = Trackers().GetTask(type);
        // 7 is the id the composite gives its finish callback, while progress receives the item id
        // of the child that was met. The address of the finished list is valid only until this
        // method returns.
        tracker->Init(
            7, ExtendsBasetype::ToItemList(needs), &finished,
            [this](std::int32_t value) { progress.push_back(value); },
            [this](std::int32_t value) { calls.push_back(value); });
        return tracker;
    }
    // A new game for each case of a table.
    void SetUpCase() {
        // The lists are emptied only after Drain, so nothing from the former case or the new
        // game's start is left in them. The baseline is taken again because the trackers are new.
        Models().Clear();
        LoadAll();
        NewGame(1);
        Drain();
        calls.clear();
        progress.clear();
        m_Base = Trackers().LiveCount();
    }
    // Trackers started by the test and still live.
    std::size_t Live() { return Trackers().LiveCount() - m_Base; }

    std::vector<std::int32_t> calls;
    std::vector<std::int32_t> progress;
    std::size_t m_Base = 0;
};

TEST_F(TrackerTest, EverySingleConditionFinishesWhenItsEventShowsTheConditionHolds) {
    using Step = std::function<void(TrackerTest&)>;
    struct Case {
        const char* name;
        ETaskConditionType type;
        std::int32_t item;
        double need;
        Step before; // not enough yet
        Step finish; // now it holds
        // What the callback receives: the part's id for a part level, 1 for coins, 2 for diamonds
        // and otherwise 0.
        std::int32_t value;
    };
    // A new game has 100 coins and 10 diamonds. Coins go 130, then 160 against 150; diamonds go
    // 14, then 15 against 15, so reaching the need exactly is enough. The account level adds up
    // different parts, 2 + 1 = 3.
    const Case cases[] = {
        {"coins", ETaskConditionType::Coin, 0, 150, [](TrackerTest& t) { t.Account().AddCoinProduce(30); },
         [](TrackerTest& t) { t.Account().AddCoinProduce(30); }, 1},
        {"diamonds", ETaskConditionType::Diamond, 0, 15,
         [](TrackerTest& t) { t.Account().AddDiamondProduce(4); },
         [](TrackerTest& t) { t.Account().AddDiamondProduce(1); }, 2},
        {"account level", ETaskConditionType::AccountLevel, 0, 3,
         [](TrackerTest& t) { t.LevelPart(1101, 2); }, [](TrackerTest& t) { t.LevelPart(1202, 1); }, 0},
        {"online time", ETaskConditionType::OnlineTotalTime, 0, 3,
         [](TrackerTest& t) { t.Account().UpdateOnlineTotalTime(2); },
         [](TrackerTest& t) { t.Account().UpdateOnlineTotalTime(1); }, 0},
        {"part level", ETaskConditionType::PartUpgrade, 1101, 4,
         [](TrackerTest& t) {
             t.LevelPart(1101, 3);
             // Another part's levels must not count: 3 + 3 would already pass the need of 4.
             t.LevelPart(1202, 3);
         },
         [](TrackerTest& t) { t.LevelPart(1101, 1); }, 1101},
        {"energy shortage", ETaskConditionType::EnergyNotEnough, 0, 0, [](TrackerTest&) {},
         [](TrackerTest&) { GameEntry::Event().FireNow(nullptr, UIEvent::EnergyNotEnough); }, 0},
        {"online after the tutorial", ETaskConditionType::FinishGuideAndOnlineTime, 0, 3,
         [](TrackerTest& t) {
             // These 5 seconds would meet the need of 3 if time before the tutorial's end counted.
             // They are drained first, so the tracker sees them while the tutorial is still open;
             // then 2 + 1 completes it.
             t.Account().UpdateOnlineTotalTime(5);
             t.Drain();
             t.Account().UpdateGuide(true);
             t.Account().UpdateOnlineTotalTime(2);
         },
         [](TrackerTest& t) { t.Account().UpdateOnlineTotalTime(1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpCase();
        // The handle can still be asked whether the tracker lives after its release, when the bare
        // pointer must no longer be used.
        const TaskHandle tracker(StartSingle(c.type, c.item, c.need));
        ASSERT_TRUE(tracker.IsLive());
        c.before(*this);
        Drain();
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(tracker.IsLive());
        c.finish(*this);
        Drain();
        EXPECT_EQ(calls, std::vector<std::int32_t>{c.value});
        EXPECT_FALSE(tracker.IsLive());
        // Released, it no longer listens.
        c.finish(*this);
        Drain();
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(TrackerTest, AConditionMetAtTheStartReportsAtTheNextEventNotAtInit) {
    // The starting 100 coins already meet 50, but Init does not test the condition. The next coin
    // event does, even a cost that lowers the balance to 99.
    StartSingle(ETaskConditionType::Coin, 0, 50);
    Drain();
    EXPECT_TRUE(calls.empty());
    Account().AddCoinCost(1);
    Drain();
    EXPECT_EQ(calls, std::vector<std::int32_t>{1});
}

TEST_F(TrackerTest, ThePartTrackerLogsAPayloadOfTheWrongShapeAndIgnoresIt) {
    StartSingle(ETaskConditionType::PartUpgrade, 1101, 1);
    GameEntry::Event().FireNow(nullptr, UIEvent::RefreshPartLevel, 1101);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(m_Log.HasError("80018 事件参数类型错误"));
    // The right shape, part id and level, but for another part: ignored as well.
    GameEntry::Event().FireNow(nullptr, UIEvent::RefreshPartLevel, 9999, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TrackerTest, TheRoleTrackerAnswersEverySecondUntilItsOwnerReleasesIt) {
    TaskLogicData* tracker = StartSingle(ETaskConditionType::RoleUnlock, 0, 0);
    Roles().RegisterUnlock();
    // Long enough for one answer, at 1 s. The next run ends at 2.1 s and adds exactly one more.
    RunFor(1100);
    EXPECT_EQ(calls, std::vector<std::int32_t>{0});
    Account().AddCoinProduce(5000);
    JsonData role = Roles().Get(1)->ToJsonData();
    role["CurrentLevel"] = 60;
    Models().UpdateModelData(EModuleType::Role, Utility::JsonUtils::ToJson(role));
    RunFor(1000);
    EXPECT_EQ(calls, (std::vector<std::int32_t>{0, 1}));
    Trackers().Release(tracker);
    // Two more answers would have come in this time if the tracker were still running.
    RunFor(2100);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TrackerTest, AnAllOfCompositeStartsChildrenOnlyForConditionsNotYetMet) {
    auto* tracker = static_cast<TaskLogic_CompositeBase*>(
        StartComposite(ETaskConditionType::UnlockPartLogic, "1101*10;1102*5", {1101}));
    const TaskHandle handle(tracker);
    // 1101 is in the finished list, so only 1102 gets a child; with the composite itself that
    // makes two live trackers.
    EXPECT_EQ(tracker->ChildCount(), 1u);
    EXPECT_EQ(Live(), 2u);
    // Reaching 10 here reports nothing, as 1101 has no child; 1102 stands at 4 of 5 until the last
    // level.
    LevelPart(1101, 10);
    LevelPart(1102, 4);
    EXPECT_TRUE(progress.empty());
    LevelPart(1102, 1);
    EXPECT_EQ(progress, std::vector<std::int32_t>{1102});
    EXPECT_EQ(calls, std::vector<std::int32_t>{7});
    EXPECT_FALSE(handle.IsLive());
}

TEST_F(TrackerTest, AnAnyOfCompositeFinishesWithItsFirstChildAndReleasesTheOthers) {
    StartComposite(ETaskConditionType::AnyTaskLogic, "1101*2;1202*2", {});
    // The composite and its two children.
    EXPECT_EQ(Live(), 3u);
    LevelPart(1202, 2);
    EXPECT_EQ(progress, std::vector<std::int32_t>{1202});
    EXPECT_EQ(calls, std::vector<std::int32_t>{7});
    EXPECT_EQ(Live(), 0u);
    LevelPart(1101, 2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TrackerTest, ARolePriceCompositeFinishesOnEitherPriceWithoutAProgressReport) {
    StartComposite(ETaskConditionType::UnlockRoleLogic, "1*150;2*20", {});
    // 100 + 60 coins pass the price of 150, while the 10 diamonds stay short of 20; one price is
    // enough.
    Account().AddCoinProduce(60);
    Drain();
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(calls, std::vector<std::int32_t>{7});
    EXPECT_EQ(Live(), 0u);
}

TEST_F(TrackerTest, CompositesAlreadySatisfiedFinishAtOnceAndUnknownNeedsGetNoChild) {
    StartComposite(ETaskConditionType::AnyTaskLogic, "1101*2", {1101});
    // Called back from within Init: no event was fired.
    EXPECT_EQ(calls, std::vector<std::int32_t>{7});
    // Id 50 names no condition; id 8 is a composite whose single form does nothing, so it never ends.
    auto* waiting = static_cast<TaskLogic_CompositeBase*>(
        StartComposite(ETaskConditionType::UnlockPartLogic, "50*1;8*1", {}));
    EXPECT_EQ(waiting->ChildCount(), 1u);
    EXPECT_EQ(Trackers().GetTask(ETaskConditionType::None), nullptr);
    EXPECT_EQ(Trackers().GetTask(39), nullptr);
}

TEST_F(TrackerTest, AClearReturnsEveryTrackerAndStopsItsListening) {
    StartComposite(ETaskConditionType::AnyTaskLogic, "1101*2;1202*2", {});
    StartSingle(ETaskConditionType::RoleUnlock, 0, 0);
    Models().Clear();
    // Compared as a total, not through Live(): the clear also takes the new game's own trackers,
    // and subtracting the old baseline from 0 would wrap.
    EXPECT_EQ(Trackers().LiveCount(), 0u);
    LoadAll();
    NewGame(1);
    // The level that would have finished the composite and the second that would have made the
    // role tracker answer.
    LevelPart(1101, 2);
    RunFor(1100);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace brumbix::test
