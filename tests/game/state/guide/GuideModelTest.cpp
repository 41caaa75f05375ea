/*
 * Plays the player guide without its window: the model offers a step, the test finishes it, and
 * the next offer is checked. Steps form groups that run in order, conditions open the weak and
 * late steps through trackers or events, and the account records when the tutorial is over. The
 * first fixture uses a small table made here, the second the shipped one. In both, the table is
 * loaded first, then the account, trackers and step records, and InitGuideGroup comes last.
 */
#include "game/state/guide/GuideModel.h"

#include "game/state/account/AccountModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/offline/LocalClockFixture.h"
#include "game/state/table/GuideTable.h"
#include "game/state/task/TaskLogicModel.h"
#include "host/scene/GameObject.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// One row of the Guide table in short form. An unlock of "0" or an empty one means no condition. A
// finishEvent of 1 ends the tutorial and 2 marks a resume point. With showStyle 2 the target is
// switched along with the step, with 1 it is left alone.
struct Step {
    int id, type, group, sort;
    std::string target;
    int showStyle;
    std::string unlock;
    int finishEvent;
    bool singleTrigger;
};

// The table is read by position, so the order of these cells matters and differs from that of the
// struct.
std::vector<std::string> Row(const Step& s) {
    return {"",
            std::to_string(s.id),
            "",
            std::to_string(s.type),
            std::to_string(s.group),
            "1",
            std::to_string(s.sort),
            "2",
            s.target,
            "1",
            std::to_string(s.showStyle),
            s.unlock,
            "1",
            "0",
            std::to_string(s.finishEvent),
            s.singleTrigger ? "1" : "0",
            std::to_string(390000 + s.id)};
}

// Two forced groups (the first ends the tutorial), a weak step opened by an event, a weak step opened by a
// role that can be unlocked, and a high-level step that shows after the tutorial.
const std::vector<Step> kSteps = {
    {3, 1, 1, 3, "UIMainWindow_ProduceBtn", 1, "0", 1, true},
    {1, 1, 1, 1, "UIMainWindow_ProduceBtn", 2, "0", 0, true},
    {2, 1, 1, 2, "UIPartItemBehaviour_UpgradeBtn", 1, "", 2, true},
    {4, 1, 2, 1, "UIMainWindow_N2OBtn", 1, "0", 0, true},
    {10, 2, 5, 1, "UIMainWindow_GrowLevelBtn", 2, "9*1", 0, false},
    {11, 2, 6, 1, "UIMainWindow_CarToggle", 1, "5*1", 0, false},
    {20, 3, 7, 1, "UIDayTaskWindow_CloseBtn", 1, "9*1", 3, true},
};

class GuideModelTest : public test::LocalClockFixture {
protected:
    // Groups are built from the step records, so InitGuideGroup has to wait until NewGame has
    // written them. The account comes earlier, with the tutorial marked as not finished.
    void SetUp() override {
        LocalClockFixture::SetUp();
        LoadSteps(kSteps);
        const std::vector<std::string> names = {"AccountModel", "TaskLogicModel", "GuideModel"};
        Models().Initialize(names);
        Models().InitModelData(EModuleType::Account);
        Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"IsFinishGuide":false})");
        Login();
        NewGame();
        Guide().InitGuideGroup();
    }
    void LoadSteps(const std::vector<Step>& steps) {
        // Empties the table first, so a second call replaces the steps and does not add to them.
        Tables().Guide().Clear();
        std::string text;
        for (const Step& step : steps) {
            text += test::TableText({Row(step)});
        }
        Tables().Guide().LoadTableFinish(&text);
    }
    GuideModel& Guide() { return *Models().GetModel<GuideModel>(); }
    GuideData& Get(int id) { return *Guide().Get(id); }
    // Trackers load before the guide, because steps with a condition are armed with them.
    void Login() {
        Models().InitModelData(EModuleType::TaskLogic);
        Models().InitModelData(EModuleType::Guide);
    }
    // What the starting records do for a new game: every step closed and not finished.
    void NewGame() {
        for (const Step& step : kSteps) {
            Models().UpdateModelData(EModuleType::Guide, R"({"Id":)" + std::to_string(step.id) +
                                                             R"(,"IsFinish":false,"IsOpen":false})");
        }
    }
    // Leaves out NewGame on purpose: the step records must come back from the settings, with the
    // progress made so far.
    void Restart() {
        Guide().Unload();
        Login();
        Guide().InitGuideGroup();
    }
    bool TutorialFinished() { return Models().GetModel<AccountModel>()->GetAccountData()->IsFinishGuide(); }
    // Meets the condition 9*1, which steps 10 and 20 share. The event is queued, and the frame
    // delivers it.
    void EnergyNotEnough() {
        GameEntry::Event().Fire(nullptr, UIEvent::EnergyNotEnough);
        Frame();
    }
};

TEST_F(GuideModelTest, ForcedStepsRunInGroupOrderAndAfterTheTutorialOnlyLateStepsShow) {
    // Groups 1 and 2 and also the weak groups 5 and 6 are kept in this list; group 7 alone is
    // high-level.
    EXPECT_EQ(Guide().ForceGuideGroups().size(), 4u);
    EXPECT_EQ(Guide().HighLevelGuideGroups().size(), 1u);
    EXPECT_TRUE(Get(1).IsOpen()) << "no condition";
    EXPECT_TRUE(Get(2).IsOpen()) << "an empty condition";
    EXPECT_FALSE(Get(10).IsOpen());
    EXPECT_EQ(Stored("Brumbix.ModuleData.16.1"),
              R"({"Id":1,"IsFinish":false,"IsOpen":true,"IsUpdate":true})");

    test::RecordedEvents events(UIEvent::GuideFinish);
    // The order comes from the sort cell: the table lists step 3 first, yet it is offered last.
    for (int id : {1, 2, 3}) {
        ASSERT_EQ(Guide().GetGuideData(), &Get(id));
        EXPECT_TRUE(Guide().IsHaveForceGuide());
        EXPECT_FALSE(TutorialFinished());
        Get(id).FinishGuide();
    }
    EXPECT_TRUE(Get(3).IsFinish());
    EXPECT_TRUE(TutorialFinished());
    Frame();
    // Three steps were finished, but just the one that ends the tutorial announces it.
    EXPECT_EQ(events.Count(UIEvent::GuideFinish), 1);

    // The next forced group waits at its first step, which does not show after the tutorial ...
    EXPECT_EQ(Guide().GetGuideData(), nullptr);
    EXPECT_FALSE(Guide().IsHaveForceGuide());
    // ... and a high-level step that opens takes its place.
    EnergyNotEnough();
    EXPECT_TRUE(Get(20).IsOpen());
    EXPECT_EQ(Guide().GetGuideData(), &Get(20));
    Get(20).FinishGuide();
    EXPECT_EQ(Guide().GetGuideData(), nullptr);
}

TEST_F(GuideModelTest, AGroupResumesAtItsResumePointAfterARestartElseReplaysFromItsFirstStep) {
    Get(1).FinishGuide();
    Restart();
    EXPECT_EQ(Guide().GetGuideData(), &Get(2)) << "step 2 is the resume point";

    std::vector<Step> noResume = kSteps;
    // Index 2 is step 2, as the table starts with steps 3 and 1. Without its mark the group has no
    // resume point.
    noResume[2].finishEvent = 0;
    LoadSteps(noResume);
    Restart();
    // The saved record still says finished; the replay is a matter of where the group starts, not
    // of the record.
    EXPECT_TRUE(Get(1).IsFinish());
    EXPECT_EQ(Guide().GetGuideData(), &Get(1)) << "the group replays from its first step";

    // Finished groups at the front are dropped at login.
    Get(2).FinishGuide();
    Get(3).FinishGuide();
    Restart();
    // Group 1 is done and dropped, which leaves three of the four.
    EXPECT_EQ(Guide().ForceGuideGroups().size(), 3u);
}

TEST_F(GuideModelTest, AStepWithAConditionOpensWhenItIsMetAndOpensAgainAfterItIsDone) {
    test::RecordedEvents events(UIEvent::GuideStart, UIEvent::GuideCloseUI);
    EnergyNotEnough();
    GuideData& weak = Get(10);
    EXPECT_TRUE(weak.IsOpen());
    EXPECT_FALSE(weak.IsFinish());
    EXPECT_EQ(events.Count(UIEvent::GuideStart), 2) << "step 10 and step 20";
    EXPECT_EQ(Stored("Brumbix.ModuleData.16.10"),
              R"({"Id":10,"IsFinish":false,"IsOpen":true,"IsUpdate":true})");

    // Without singleTrigger, finishing only closes the step and arms its condition again, so the
    // same event can open it later.
    weak.FinishGuide();
    EXPECT_FALSE(weak.IsOpen());
    EXPECT_FALSE(weak.IsFinish()) << "a step that does not trigger once";
    EnergyNotEnough();
    EXPECT_TRUE(weak.IsOpen());

    // While a pop-up window shows, the step still opens and is saved, but the guide is not started.
    bool popup = true;
    // The check reads the local through a reference, so changing popup below changes the answer
    // without setting the check again.
    Guide().SetShowPopCheck([&popup] { return popup; });
    weak.FinishGuide();
    events.Reset();
    EnergyNotEnough();
    EXPECT_TRUE(weak.IsOpen());
    EXPECT_EQ(events.Count(UIEvent::GuideStart), 0);
    EXPECT_EQ(Stored("Brumbix.ModuleData.16.10"),
              R"({"Id":10,"IsFinish":false,"IsOpen":true,"IsUpdate":true})");
    popup = false;

    // A role-unlock step follows whether some role can be unlocked now.
    TaskLogicModel* trackers = Models().GetModel<TaskLogicModel>();
    // Taken before the role step is used, as the measure for the last check of this test.
    const std::size_t live = trackers->LiveCount();
    GuideData& role = Get(11);
    events.Reset();
    // The argument is passed on as the state of the condition: 1 opens the step, 0 closes it
    // again.
    role.FinishRoleUnlock(1);
    EXPECT_TRUE(role.IsOpen());
    role.FinishRoleUnlock(0);
    EXPECT_FALSE(role.IsOpen());
    Frame();
    EXPECT_EQ(events.Count(UIEvent::GuideStart), 1);
    EXPECT_EQ(events.Count(UIEvent::GuideCloseUI), 1);
    role.FinishGuide();
    EXPECT_EQ(trackers->LiveCount(), live) << "re-armed with one tracker, not one more";
}

// Each pass repeats the login after a prestige or a reset. The backup must be taken before Clear,
// and Restore must follow NewGame, so that the kept records replace the fresh, closed ones. After
// a prestige step 1 stays finished and the group resumes at step 2; after a reset it is back at
// step 1.
TEST_F(GuideModelTest, APrestigeReplaysOnlyTheWeakStepsAndAResetStartsTheTutorialOver) {
    for (EBackupType type : {EBackupType::Prestige, EBackupType::Reset}) {
        Get(1).FinishGuide();
        EnergyNotEnough();
        ASSERT_TRUE(Get(10).IsOpen());

        Models().Backup(type);
        Models().Clear();
        Models().InitModelData(EModuleType::Account);
        Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"IsFinishGuide":false})");
        Login();
        NewGame();
        Models().Restore();
        Guide().InitGuideGroup();

        const bool prestige = type == EBackupType::Prestige;
        EXPECT_EQ(Get(1).IsFinish(), prestige);
        EXPECT_EQ(Get(20).IsOpen(), prestige) << "a forced step keeps its state";
        EXPECT_FALSE(Get(10).IsOpen()) << "the weak step replays";
        EXPECT_EQ(Guide().GetGuideData(), prestige ? &Get(2) : &Get(1));
        EnergyNotEnough();
        EXPECT_TRUE(Get(10).IsOpen()) << "and waits for its condition again";
        // Starts again without a backup, so the next type begins from a clean game.
        Models().Clear();
        Models().InitModelData(EModuleType::Account);
        Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"IsFinishGuide":false})");
        Login();
        NewGame();
        Guide().InitGuideGroup();
    }
}

TEST_F(GuideModelTest, RegisteredTargetsAreBoundToTheirStepsAndOutliveTheModel) {
    host::GameObject produce("ProduceBtn");
    host::GameObject other("ProduceBtn");
    // A target is found by window name, underscore and object name. This pair gives
    // UIPartItemBehaviour_ProduceBtn, which no step uses, so step 2 with its UpgradeBtn stays
    // unbound.
    Guide().RegisterGuide("UIPartItemBehaviour", &other);
    EXPECT_FALSE(Guide().IsGuiding("UIMainWindow")) << "step 1 has no target yet";
    Guide().RegisterGuide("UIMainWindow", &produce);
    EXPECT_EQ(Get(1).GetGuideTarget(), &produce);
    // Steps 1 and 3 name the same button, and one registration serves both.
    EXPECT_EQ(Get(3).GetGuideTarget(), &produce);
    EXPECT_EQ(Get(2).GetGuideTarget(), nullptr);
    EXPECT_TRUE(Guide().IsGuiding("UIMainWindow"));
    // The question concerns the step on offer, which is step 1 in the main window.
    EXPECT_FALSE(Guide().IsGuiding("UIPartItemBehaviour"));

    // Shown only while open when the step's style asks for it.
    produce.SetActive(false);
    Get(1).RefreshGuideObjectActive(true);
    EXPECT_TRUE(produce.ActiveSelf());
    Get(3).RefreshGuideObjectActive(false);
    EXPECT_TRUE(produce.ActiveSelf()) << "style 1 leaves the object alone";

    // The step records are made anew, but the button is not registered again: the new records must
    // find it among the earlier registrations.
    Models().Clear();
    Login();
    NewGame();
    EXPECT_EQ(Get(1).GetGuideTarget(), &produce);
}

} // namespace
} // namespace brumbix

namespace brumbix {
namespace {

// The shipped Guide table, played as the guide window plays it: show the step the model picks, finish it.
class ShippedGuideTest : public GuideModelTest {
protected:
    // Calls the clock fixture directly and passes over the parent's own SetUp, which would load
    // the small table. The shortcuts of the parent class are still used.
    void SetUp() override {
        LocalClockFixture::SetUp();
        const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
        // The variable must name the source directory; without it the setup stops here.
        ASSERT_NE(source, nullptr);
        // Binary mode hands the bytes over unchanged, with no translation of line ends.
        std::ifstream file(std::filesystem::path(source) / "content/Tables/Guide.txt", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string table = text.str();
        Tables().Guide().Clear();
        Tables().Guide().LoadTableFinish(&table);
        ASSERT_EQ(Tables().Guide().GetAll().size(), 18u);
        Models().Initialize(std::vector<std::string>{"AccountModel", "TaskLogicModel", "GuideModel"});
        StartOver(true);
    }
    // A new game, or after a prestige the login path with the backup restored.
    void StartOver(bool fresh, EBackupType type = EBackupType::Prestige) {
        if (!fresh) {
            Models().Backup(type);
            Models().Clear();
        }
        Models().InitModelData(EModuleType::Account);
        Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"IsFinishGuide":false})");
        Login();
        // Writes a closed record for each row of the loaded table, since the parent's NewGame
        // knows only the small one.
        for (const Tab_Guide* row : Tables().Guide().GetAll()) {
            Models().UpdateModelData(EModuleType::Guide, R"({"Id":)" + std::to_string(row->Id()) +
                                                             R"(,"IsFinish":false,"IsOpen":false})");
        }
        // The backup goes over the fresh records, and before the groups are built from them.
        if (!fresh) {
            Models().Restore();
        }
        Guide().InitGuideGroup();
    }
    // Finishes the steps the model offers, one after another, and gives their ids.
    std::vector<int> Play(int most) {
        std::vector<int> shown;
        // The limit stops the test in the middle of a chain, and also keeps a step that stays on
        // offer from looping forever.
        while (static_cast<int>(shown.size()) < most) {
            GuideData* step = Guide().GetGuideData();
            if (step == nullptr) {
                break;
            }
            shown.push_back(step->Id());
            step->FinishGuide();
        }
        return shown;
    }
};

TEST_F(ShippedGuideTest, TheWholeChainWithAPrestigeInTheMiddleAndTheWeakStepsReplaying) {
    EXPECT_EQ(Play(7), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "groups 1 and 2, strong steps";
    StartOver(false);
    EXPECT_TRUE(Get(7).IsFinish()) << "a prestige keeps the strong steps done";
    // The limit of 30 is more than the table holds, so this run ends because the model has nothing
    // left to offer.
    EXPECT_EQ(Play(30), (std::vector<int>{8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(TutorialFinished()) << "step 13 ends the tutorial";

    // The weak steps wait for their conditions; the role unlock's step closes again once done.
    Get(14).FinishTask(0);
    Get(15).FinishRoleUnlock(1);
    EXPECT_EQ(Play(30), (std::vector<int>{14, 15}));
    EXPECT_TRUE(Get(14).IsFinish());
    EXPECT_FALSE(Get(15).IsFinish() || Get(15).IsOpen());

    StartOver(false);
    // StartOver writes the account with the tutorial unfinished, so a true here was brought back
    // by Restore.
    EXPECT_TRUE(TutorialFinished());
    EXPECT_TRUE(Get(13).IsFinish());
    EXPECT_FALSE(Get(14).IsFinish() || Get(14).IsOpen()) << "a prestige replays the weak steps";
    EXPECT_EQ(Guide().GetGuideData(), nullptr);
    Get(14).FinishTask(0);
    EXPECT_EQ(Play(30), (std::vector<int>{14}));

    // The late group shows after the tutorial, its steps chained.
    Get(16).FinishTask(0);
    EXPECT_EQ(Play(30), (std::vector<int>{16, 17, 18}));
    EXPECT_EQ(Guide().GetGuideData(), nullptr);
}

} // namespace
} // namespace brumbix
