/*
 * Drives the main window as a player would and checks what it writes, which objects it turns on,
 * which windows it asks for and which events it raises. A typical test opens the window, changes a
 * model or fires an event, calls Drain so that queued events reach the window, and then reads the
 * scene by object path. Opened windows gather in the fixture's list with their name, argument and
 * position, while an EventLog counts chosen events from the moment it is built. Expected texts
 * come from the language table or the models where they can, so the tests follow the game's data.
 */
#include "MainScreenFixture.h"
#include "framework/core/pool/ReferencePoolInfo.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/TypeName.h"
#include "game/flow/visual/IRoadSpeed.h"
#include "game/state/account/AccountData.h"
#include "game/state/event/LogicError.h"
#include "game/state/parts/PartsData.h"
#include "game/state/skill/SkillData.h"
#include "game/state/table/LanguageTable.h"
#include "host/ui/Toggle.h"
#include "ui/main/mainwindow/Greeting.h"
#include "ui/main/mainwindow/ProgressText.h"
#include "ui/main/panel/UIMainPartBase.h"
#include "ui/main/panel/UIPartItemBehaviour.h"
#include "ui/main/panel/UIPartListBehaviour.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace brumbix::test {
namespace {

// Records what the main window asks of the road.
class RoadRecorder final : public IRoadSpeed {
public:
    // Makes itself the road instance for as long as it lives. The destructor leaves null there and
    // restores no earlier instance, so two recorders must not be alive together.
    RoadRecorder() { IRoadSpeed::SetInstance(this); }
    ~RoadRecorder() { IRoadSpeed::SetInstance(nullptr); }
    void SetRoadSpeedTimeScale(float timeScale) override { speeds.push_back(timeScale); }
    void ShowFX(bool show) override { effects.push_back(show); }

    std::vector<float> speeds;
    // One entry per call, in order, so a repeated show would appear as a second true and not be
    // hidden by the first.
    std::vector<bool> effects;
};

class UIMainWindowTest : public MainScreenFixture {
protected:
    std::string Language(std::int32_t id) const { return GameEntry::Table().Language().GetString(id); }
    template <class... Args>
    std::string Language(std::int32_t id, const Args&... args) const {
        // The further arguments fill the entry's placeholders: Language(3, "1.5K") is the
        // production line with 1.5K in it.
        return GameEntry::Table().Language().GetString(id, args...);
    }
    // A path that isn't found counts as not shown, and so does an object under an inactive parent.
    // Where only the object's own switch matters, the tests read ActiveSelf instead.
    bool Shown(const std::string& path) const {
        host::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Null when the tab or its toggle is missing; callers use the result without checking it.
    host::Toggle* Tab(const std::string& name) const {
        host::GameObject* object = Find("Tabs/" + name);
        return object != nullptr ? object->GetComponent<host::Toggle>() : nullptr;
    }
    // Calls the window's click handler directly with the button's object, without going through
    // the Button component.
    void Tap() { main->OnClick(Find("Vehicle/ProduceBtn")); }
};

TEST_F(UIMainWindowTest, BalancesAndProductionRedrawFromTheirEventsWhileShown) {
    OpenMain();
    EXPECT_EQ(TextAt("Top/CoinBtn/CoinCount"), Account().GetCurrentCoinStr());
    EXPECT_EQ(TextAt("Top/DiamondBtn/DiamondCount"), Account().GetCurrentDiamondStr());

    // Adding the difference brings the balance to 12340 whatever a new account starts with, which
    // the counter writes as 12.34K.
    Account().AddCoinProduce(12340.0 - Account().GetCurrentCoin());
    Account().AddDiamondProduce(7);
    Game().RefreshCoinProduceSpeed(1500);
    // The balance has changed already, but the text is redrawn from a queued event, so it must
    // still be the old one until Drain.
    EXPECT_NE(TextAt("Top/CoinBtn/CoinCount"), "12.34K");
    Drain();
    EXPECT_EQ(TextAt("Top/CoinBtn/CoinCount"), "12.34K");
    EXPECT_EQ(TextAt("Top/DiamondBtn/DiamondCount"), Account().GetCurrentDiamondStr());
    EXPECT_EQ(TextAt("Top/ProduceSpeed"), Language(3, std::string("1.5K")));

    // Closed, the window hears nothing more.
    UI().CloseWindow(UIInfo::UIMainWindow);
    // An open window would now write 13.34K (12340 + 1000); the closed one must keep its last
    // text.
    Account().AddCoinProduce(1000.0);
    Drain();
    EXPECT_EQ(TextAt("Top/CoinBtn/CoinCount"), "12.34K");
}

TEST_F(UIMainWindowTest, ProgressAndBoostTimesAreWrittenAsThePlayerReadsThem) {
    // The percentage is cut, not rounded: 0.0567 is 5.67 and reads 5.6. The cases below ten
    // percent keep one decimal, even 0.0, while those from ten up have none.
    const struct {
        float progress;
        const char* text;
    } progress[] = {{0.0567f, "5.6"}, {0.5f, "50"}, {0.1f, "10"}, {0.0f, "0.0"}, {1.0f, "100"}};
    for (const auto& c : progress) {
        EXPECT_EQ(ProgressText(c.progress), c.text) << c.progress;
    }

    OpenMain();
    EXPECT_EQ(TextAt("Vehicle/CarProgress"), Language(2, ProgressText(Game().CurrentRole()->GetProgress())));
    // Before any boost time is added, the button shows a fixed text in place of a clock.
    EXPECT_EQ(TextAt("RightColumn/N2OBtn/N2OTime"), Language(10022));
    // The times add up over the loop. The first gives 3725 s = 1 h 2 min 5 s; the second adds
    // 86275 s to make 90000 s = 25 h, which shows that hours run past 24 and don't turn into days.
    const struct {
        std::int32_t seconds;
        const char* text;
    } times[] = {{3725, "01:02:05"}, {90000 - 3725, "25:00:00"}};
    for (const auto& c : times) {
        Account().AddDoubleSpeedTime(c.seconds);
        GameEntry::Event().Fire(this, UIEvent::DoubleValidTime);
        Drain();
        EXPECT_EQ(TextAt("RightColumn/N2OBtn/N2OTime"), c.text);
    }
}

// Taps come 100 ms apart, closer together than the effects last, so each one falls inside the
// effect of the tap before it.
TEST_F(UIMainWindowTest, ARunOfTapsPaysEachTapAndKeepsOneEffectUntilAfterTheLast) {
    RoadRecorder road;
    OpenMain();
    Game().RefreshClickCoinProduce(150);
    EventLog log({static_cast<int>(UIEvent::ClickCoinButton), static_cast<int>(EventID::Task_Start),
                  static_cast<int>(EventID::CheckInsertAd)});
    // Read after the setup, so that the difference at the end is the taps' pay alone: 10 * 150 =
    // 1500.
    const double before = Account().GetCurrentCoin();
    host::GameObject* effect = Find("Vehicle/CoinFX");
    for (int i = 0; i < 10; ++i) {
        Tap();
        EXPECT_TRUE(effect->ActiveSelf()) << i;
        RunFor(100);
    }
    // 1000 ms after the first tap but only 100 ms after the last: the effect's time counts from
    // the latest tap.
    EXPECT_TRUE(effect->ActiveSelf());
    RunFor(450);
    // 100 + 450 = 550 ms after the last tap.
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(log.Count(UIEvent::ClickCoinButton), 10);
    EXPECT_EQ(log.Count(EventID::Task_Start), 10);
    // Tapping for coins doesn't count towards an interstitial, unlike the buttons that open
    // windows.
    EXPECT_EQ(log.Count(EventID::CheckInsertAd), 0);
    EXPECT_EQ(Account().GetCurrentCoin(), before + 10 * 150);
    // Ten equal entries: each tap opens a text of its own, and none are merged.
    EXPECT_EQ(Arguments("UITextWindow"), std::vector<std::string>(10, "text <color=#F7A523>+150</color>"));
    // The road effect runs from the first tap to 3 s after the last.
    EXPECT_EQ(road.effects, std::vector<bool>{true});
    // This run ends 2550 ms after the last tap, the next one 3150 ms after it, one on each side of
    // the 3 s. The single true also shows that later taps extend the effect without starting it
    // again.
    RunFor(2000);
    EXPECT_EQ(road.effects, std::vector<bool>{true});
    RunFor(600);
    EXPECT_EQ(road.effects, (std::vector<bool>{true, false}));

    // Under double speed the text and the pay are doubled.
    opened.clear();
    Account().AddDoubleSpeedTime(60);
    // Taken once double speed is on, so that the difference is this one tap: 150 * 2 = 300.
    const double doubled = Account().GetCurrentCoin();
    Tap();
    Drain();
    EXPECT_EQ(Arguments("UITextWindow"), std::vector<std::string>{"text <color=#F7A523>+300</color>"});
    EXPECT_EQ(Account().GetCurrentCoin(), doubled + 300);
}

TEST_F(UIMainWindowTest, TheTapCueShowsANewPlayerUntilTheFirstTapAndStaysGone) {
    OpenMain();
    Drain();
    // Must hold before anything is pressed, or the later checks that the cue is gone would prove
    // nothing.
    ASSERT_TRUE(Shown("Vehicle/TapHint"));
    EXPECT_EQ(TextAt("Vehicle/TapHint/TapHintLabel"), Language(10069));
    // Other presses do not count as having learned it.
    main->OnClick(Find("GrowLevelBtn"));
    Drain();
    EXPECT_TRUE(Shown("Vehicle/TapHint"));
    Tap();
    Drain();
    EXPECT_FALSE(Shown("Vehicle/TapHint"));
    // Neither more taps nor opening the window again bring it back.
    Tap();
    UI().CloseWindow(UIInfo::UIMainWindow);
    Drain();
    OpenMain();
    Drain();
    // The window was closed and opened anew, so the first tap has to be remembered beyond a single
    // opening.
    EXPECT_FALSE(Shown("Vehicle/TapHint"));
}

// With the tutorial's model, which the rest of these tests leave out.
class UIMainWindowGuideTest : public UIMainWindowTest {
protected:
    // Appends to the base list, so the usual models keep their order and the tutorial's comes
    // last.
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = UIMainWindowTest::ModelNames();
        names.emplace_back("GuideModel");
        return names;
    }
};

TEST_F(UIMainWindowGuideTest, TheTapCueGivesWayOnceTheTutorialIsDone) {
    OpenMain();
    Drain();
    ASSERT_TRUE(Find("Vehicle/TapHint")->ActiveSelf());
    // The finished flag is set before the event goes out, so a handler that reads the account
    // finds the tutorial done. No tap is made here: the cue must go for this reason alone.
    Account().GetAccountData()->SetFinishGuide(true);
    GameEntry::Event().FireNow(this, UIEvent::GuideFinish);
    Drain();
    EXPECT_FALSE(Find("Vehicle/TapHint")->ActiveSelf());
    // The spin button is on once the tutorial is done.
    EXPECT_TRUE(Find("LeftColumn/SpinBtn")->ActiveSelf());
}

TEST_F(UIMainWindowTest, ACoinShortageFlashesItsEffectAndIsCounted) {
    OpenMain();
    // The window answers the coin shortage with an EnergyNotEnough event of its own, and that
    // answer is what is counted.
    EventLog log({static_cast<int>(UIEvent::EnergyNotEnough)});
    GameEntry::Event().Fire(this, UIEvent::CoinNotEnoughEvent);
    Drain();
    EXPECT_TRUE(Find("Vehicle/CoinFXE")->ActiveSelf());
    EXPECT_EQ(log.Count(UIEvent::EnergyNotEnough), 1);
    // The flash has to be over within 550 ms.
    RunFor(550);
    EXPECT_FALSE(Find("Vehicle/CoinFXE")->ActiveSelf());
}

TEST_F(UIMainWindowTest, EveryButtonOpensItsWindowAndCountsTowardsAnInterstitial) {
    OpenMain();
    // Several buttons share a window and differ in the argument they pass: CoinBtn, DiamondBtn and
    // EngineBtn open the shop with 3, 1 and 2, and EnergyBtn and SpeedBtn open the energy window
    // with 1 and 2.
    const struct {
        const char* button;
        const char* window;
        const char* argument;
    } cases[] = {
        {"LeftColumn/StoreBtn", "UIShopWindow", ""},
        {"Top/CoinBtn", "UIShopWindow", "shop 3"},
        {"Top/DiamondBtn", "UIShopWindow", "shop 1"},
        {"Top/SetBtn", "UISetWindow", ""},
        {"LeftColumn/DayTaskBtn", "UIDayTaskWindow", ""},
        {"RightColumn/EnergyBtn", "UIEnergyWindow", "energy 1"},
        {"RightColumn/GiftBtn", "UIProfitWindow", ""},
        {"RightColumn/VideoBtn", "UIShopWindow", ""},
        {"RightColumn/SpeedBtn", "UIEnergyWindow", "energy 2"},
        {"Vehicle/ZoomBtn", "UIZoomWindow", ""},
        {"LeftColumn/PrestigeBtn", "UIPrestigeWindow", ""},
        {"RightColumn/N2OBtn", "UIDoubleWindow", ""},
        {"RightColumn/EngineBtn", "UIShopWindow", "shop 2"},
        {"LeftColumn/SpinBtn", "UISpinWindow", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        opened.clear();
        // Built anew for each button, so its count starts at zero.
        EventLog log({static_cast<int>(EventID::CheckInsertAd)});
        main->OnClick(Find(c.button));
        Drain();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.window);
        EXPECT_EQ(opened[0].argument, c.argument);
        EXPECT_EQ(log.Count(EventID::CheckInsertAd), 1);
        // A window left open would not be opened again by the next button that wants it, as with
        // StoreBtn followed by CoinBtn, and that case would then record nothing.
        CloseAll();
    }
}

// The shop opened from the coin or diamond counter while it showed already took no open argument, and
// the argument never went back to its pool.
TEST_F(UIMainWindowTest, AnOpenArgumentNoWindowTookGoesBackToItsPool) {
    OpenMain();
    // Finds the pool by the type's full name and returns how many of its objects are out. A type
    // that has no pool yet counts as 0.
    const auto inUse = [](const std::type_info& type) {
        for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
            if (info.TypeName == FullTypeName(type)) {
                return info.UsingReferenceCount;
            }
        }
        return 0;
    };
    // Baselines: the checks ask that the counts return to these values, not that they be zero.
    const int shops = inUse(typeid(ShopShowParam));
    const int energies = inUse(typeid(EnergyShowParam));
    for (const char* button : {"Top/CoinBtn", "Top/DiamondBtn", "RightColumn/EngineBtn",
                               "RightColumn/EnergyBtn", "RightColumn/SpeedBtn"}) {
        SCOPED_TRACE(button);
        opened.clear();
        main->OnClick(Find(button));
        main->OnClick(Find(button)); // the window shows already
        Drain();
        // Two clicks but one opening: the second request finds the window showing, and its
        // argument is the one that no window takes.
        EXPECT_EQ(opened.size(), 1u);
        CloseAll();
        // Compared after CloseAll, when the argument the window did take must be back as well. If
        // the refused one were kept, the count would stay one too high.
        EXPECT_EQ(inUse(typeid(ShopShowParam)), shops);
        EXPECT_EQ(inUse(typeid(EnergyShowParam)), energies);
    }
}

TEST_F(UIMainWindowTest, PressingAButtonReachesTheWindowThroughItsExtension) {
    OpenMain();
    Frame();
    // Goes through the Button component, as a real press does, where the other tests call OnClick
    // themselves. The opening is expected at once, without a Drain.
    Find("Top/SetBtn")->GetComponent<host::Button>()->Press();
    EXPECT_EQ(Opened("UISetWindow"), 1);
}

TEST_F(UIMainWindowTest, TabsSwitchThePanelAndTheRefitTabWaitsForAFullVehicle) {
    OpenMain();
    Frame();
    const auto& panels = main->Panels();
    // Stops the test here if a panel is missing, since the checks below dereference the panels by
    // index.
    for (UIMainPartBase* panel : panels) {
        ASSERT_NE(panel, nullptr);
    }
    EXPECT_EQ(main->ShownPanel(), panels[0]);
    EXPECT_TRUE(panels[0]->BaseWindow()->GetGameObject().ActiveSelf());

    EventLog log({static_cast<int>(EventID::CheckInsertAd)});
    // Panels are found by index: 0 for MainToggle, 1 for CarToggle, 3 for UpgradeToggle. Index 2
    // is the one that stays hidden when RefitToggle is refused.
    Tab("CarToggle")->SetIsOn(true);
    Drain();
    EXPECT_EQ(main->ShownIndex(), 1);
    EXPECT_FALSE(panels[0]->BaseWindow()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panels[1]->BaseWindow()->GetGameObject().ActiveSelf());
    Tab("UpgradeToggle")->SetIsOn(true);
    Drain();
    EXPECT_EQ(main->ShownIndex(), 3);
    // Only turning a tab on is reported: one count per change.
    EXPECT_EQ(log.Count(EventID::CheckInsertAd), 2);

    // The refusal below applies only while the vehicle isn't at full level, so this has to hold
    // first.
    ASSERT_FALSE(Game().CurrentRole()->IsFullLevel());
    Tab("RefitToggle")->SetIsOn(true);
    Drain();
    // A refused tab is undone completely: the index, the toggle that was on and the visible panel
    // stay as they were, and a toast tells the player why.
    EXPECT_EQ(main->ShownIndex(), 3);
    EXPECT_TRUE(Tab("UpgradeToggle")->IsOn());
    EXPECT_FALSE(Tab("RefitToggle")->IsOn());
    EXPECT_TRUE(panels[3]->BaseWindow()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panels[2]->BaseWindow()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Arguments("UIToastWindow"), std::vector<std::string>{"toast " + Language(10066)});

    // A new vehicle or quality brings the parts panel back.
    GameEntry::Event().Fire(this, UIEvent::RefreshRoleQualityLevel, 1);
    Drain();
    EXPECT_EQ(main->ShownIndex(), 0);
    EXPECT_TRUE(Tab("MainToggle")->IsOn());
    // The skill event leads to the same panel as UpgradeToggle.
    GameEntry::Event().Fire(this, UIEvent::ShowSkillSystem);
    Drain();
    EXPECT_EQ(main->ShownIndex(), 3);
}

TEST_F(UIMainWindowTest, ArrowsStepThroughTheUnlockedRolesAndBringThePartsTabBack) {
    // Built before the window opens, because the RefreshRole raised by opening is part of what is
    // checked.
    EventLog log({static_cast<int>(UIEvent::RefreshRole), static_cast<int>(EventID::CheckInsertAd)});
    OpenMain();
    Drain();
    Frame();
    // With a single role there is nowhere to step, so both arrows are hidden.
    EXPECT_FALSE(Find("Vehicle/LeftBtn")->ActiveSelf());
    EXPECT_FALSE(Find("Vehicle/RightBtn")->ActiveSelf());
    EXPECT_EQ(main->SelectedRoleIndex(), 0);
    EXPECT_EQ(Account().GetCurrentRoleId(), 1);
    EXPECT_EQ(log.Count(UIEvent::RefreshRole), 1);
    EXPECT_EQ(TextAt("Vehicle/CarName"), Language(Game().CurrentRole()->GetRoleName()));

    // A second role unlocks: the selection stays on the current role and the right arrow appears.
    CreateRole(2);
    GameEntry::Event().Fire(this, UIEvent::RefreshArrows);
    Drain();
    EXPECT_EQ(main->SelectedRoleIndex(), 0);
    EXPECT_FALSE(Find("Vehicle/LeftBtn")->ActiveSelf());
    EXPECT_TRUE(Find("Vehicle/RightBtn")->ActiveSelf());

    // Leaves the parts tab first; otherwise its return after the role change could not be seen.
    Tab("CarToggle")->SetIsOn(true);
    Drain();
    ASSERT_EQ(main->ShownIndex(), 1);
    // Drops the counts from opening and from the tab change, so the figures below belong to the
    // arrow press alone.
    log.Clear();
    main->OnClick(Find("Vehicle/RightBtn"));
    Drain();
    // A second pass, for events raised while the first was being handled.
    Drain();
    EXPECT_EQ(Account().GetCurrentRoleId(), 2);
    EXPECT_EQ(Game().CurrentRoleId(), 2);
    // Role 2 is the last of the two, so only the way back remains.
    EXPECT_TRUE(Find("Vehicle/LeftBtn")->ActiveSelf());
    EXPECT_FALSE(Find("Vehicle/RightBtn")->ActiveSelf());
    EXPECT_EQ(log.Count(UIEvent::RefreshRole), 1);
    // One for the arrow, one for the parts tab that the new role turns on.
    EXPECT_EQ(log.Count(EventID::CheckInsertAd), 2);
    EXPECT_EQ(main->ShownIndex(), 0);
    EXPECT_TRUE(Tab("MainToggle")->IsOn());
    EXPECT_EQ(TextAt("Vehicle/CarName"), Language(Roles().Get(2)->GetRoleName()));
    // The parts panel now lists the new role's parts.
    auto* parts = dynamic_cast<UIPartListBehaviour*>(main->Panels()[0]);
    ASSERT_NE(parts, nullptr);
    // The first row stands for the list: its part must belong to role 2, so the rows were filled
    // again and not just shown again.
    auto* row = dynamic_cast<UIPartItemBehaviour*>(parts->Rows()[0]);
    ASSERT_NE(row->PartData(), nullptr);
    EXPECT_EQ(row->PartData()->RoleId(), 2);
}

TEST_F(UIMainWindowTest, TheDayTaskBadgeShowsEmptyOnlyDuringTheFirstOpening) {
    // With no reward waiting, the badge has no count to show, so only the first opening can
    // account for it being on.
    ASSERT_LE(DayTasks().GetTaskCountCanReward(), 0);
    // The flag is static, and opening the window clears it, so it has to be set before OpenMain
    // whatever ran earlier.
    UIMainWindow::bTheFirstTimeOpen = true;
    OpenMain();
    EXPECT_TRUE(Find("LeftColumn/DayTaskBtn/DayTaskBadge")->ActiveSelf());
    EXPECT_EQ(TextAt("LeftColumn/DayTaskBtn/DayTaskBadge/DayTaskCount"), "");
    // The first refresh of the count ends the special case: with nothing to collect, the badge
    // goes.
    GameEntry::Event().Fire(this, UIEvent::RefreshDayTaskCompleteCount);
    Drain();
    EXPECT_FALSE(Find("LeftColumn/DayTaskBtn/DayTaskBadge")->ActiveSelf());
}

// Each fly carries the count its reward gave, and the balance shows that count only once the icons arrive.
TEST_F(UIMainWindowTest, FlyingRewardsCarryTheirCountAndReachTheBalanceOnArrival) {
    OpenMain();
    Account().AddCoinProduce(12340.0 - Account().GetCurrentCoin());
    Drain();
    // The final total. All 7 diamonds are in the account at once, but 5 of them are to fly, so the
    // counter must show this total less 5 until they land.
    const std::uint64_t diamonds = Account().GetCurrentDiamond() + 7;
    Account().AddDiamondProduce(7);
    GameEntry::Event().Fire(this, UIEvent::FlyCoinAnimation, 2000, host::Vector3{1, 2, 3});
    GameEntry::Event().Fire(this, UIEvent::FlyDiamondAnimation, 5, host::Vector3{1, 2, 3});
    // This event carries no position. It opens no reward window and holds nothing back: the
    // counter is 5 short below, not 10.
    GameEntry::Event().Fire(this, UIEvent::FlyDiamondAnimation, 5);
    Drain();
    ASSERT_EQ(Arguments("UIRewardWindow"), (std::vector<std::string>{"reward 1 2000", "reward 2 5"}));
    // The reward window is given the counter's icon as its position, not the point carried by the
    // event.
    EXPECT_EQ(opened[0].position, Find("Top/CoinBtn/CoinIcon")->GetTransform().Position());
    EXPECT_EQ(opened[1].position, Find("Top/DiamondBtn/DiamondIcon")->GetTransform().Position());
    // 12340 - 2000 = 10340.
    EXPECT_EQ(TextAt("Top/CoinBtn/CoinCount"), "10.34K") << "held back while the coins fly";
    EXPECT_EQ(TextAt("Top/DiamondBtn/DiamondCount"), std::to_string(diamonds - 5));
    Account().AddCoinProduce(1000.0);
    Drain();
    // 12340 + 1000 - 2000 = 11340: the amount held back is subtracted from the current balance, so
    // the counter isn't frozen while coins fly.
    EXPECT_EQ(TextAt("Top/CoinBtn/CoinCount"), "11.34K") << "production still shows";
    // Calling the callback stands for the icons landing. It releases the 2000 and redraws at once,
    // with no Drain: 13340 reads 13.34K.
    opened[0].arrived();
    EXPECT_EQ(TextAt("Top/CoinBtn/CoinCount"), "13.34K");
    opened[1].arrived();
    EXPECT_EQ(TextAt("Top/DiamondBtn/DiamondCount"), std::to_string(diamonds));
}

TEST_F(UIMainWindowTest, AnEnergyBoxIsToastedAndFliesCoins) {
    OpenMain();
    // The two kinds of box: the first brings 2500 coins, gets a toast naming the amount and sends
    // coins flying; the second brings no coins and gets only its own toast.
    GameEntry::Event().Fire(this, UIEvent::GetEnergy_OK, 1, 2500.0);
    GameEntry::Event().Fire(this, UIEvent::GetEnergy_OK, 2, 0.0);
    Drain();
    Drain();
    EXPECT_EQ(Arguments("UIToastWindow"),
              (std::vector<std::string>{"toast " + Language(409012, std::string("2.5K")),
                                        "toast " + Language(409008)}));
    EXPECT_EQ(Arguments("UIRewardWindow"), std::vector<std::string>{"reward 1 2500"})
        << "the box's own amount";
}

TEST_F(UIMainWindowTest, PrestigeWaitsForFiveUnlockedParts) {
    OpenMain();
    // Counts the parts that are not locked. The check below makes sure a new game is under the
    // five that the button waits for.
    int unlocked = 0;
    for (const PartsData* part : Parts().GetAll()) {
        unlocked += part->IsLock() ? 0 : 1;
    }
    ASSERT_LT(unlocked, 5);
    EXPECT_FALSE(Find("LeftColumn/PrestigeBtn")->ActiveSelf());
    // The label is the prestige value plus one, with two decimals: a value of 0.5 would read
    // 1.50X.
    EXPECT_EQ(TextAt("LeftColumn/PrestigeBtn/PrestigeNext"),
              Format("{0:F2}X", Prestige().GetPrestigeValueThisTime() + 1.0));
}

TEST_F(UIMainWindowTest, TheGreetingFollowsTheTimeOfDayAndPlaysOnce) {
    // The cases sit on the edges. 6:00:00 is still Hello and the morning begins one second later;
    // it ends before 9:00:00. The evening covers 18:00:01 and 21:59:00 and is over at 22:00:00.
    const struct {
        int hour, minute, second;
        GreetingSound sound;
    } cases[] = {
        {6, 0, 0, GreetingSound::Hello},         {6, 0, 1, GreetingSound::GoodMorning},
        {8, 59, 59, GreetingSound::GoodMorning}, {9, 0, 0, GreetingSound::Hello},
        {18, 0, 1, GreetingSound::GoodEvening},  {21, 59, 0, GreetingSound::GoodEvening},
        {22, 0, 0, GreetingSound::Hello},        {0, 0, 0, GreetingSound::Hello},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GreetingFor(host::FromCivil(2026, 3, 10, c.hour, c.minute, c.second)), c.sound)
            << c.hour << ":" << c.minute << ":" << c.second;
    }
    UIMainWindow::bTheFirstTimeOpen = true;
    OpenMain();
    // Opening uses up the flag, which is what keeps the greeting from playing at a later opening.
    EXPECT_FALSE(UIMainWindow::bTheFirstTimeOpen);
}

// The tutorial finds its targets by "<class>_<object name>": the names in the template must be the ones
// the Guide table uses.
TEST_F(UIMainWindowTest, TutorialTargetsCarryTheNamesOfTheGuideTable) {
    // Needs BRUMBIX_SOURCE_DIR to be set to the source tree. If the table can't be opened the text
    // stays empty, and every name check below fails.
    std::ifstream in(std::filesystem::path(std::getenv("BRUMBIX_SOURCE_DIR")) / "content/Tables/Guide.txt");
    std::stringstream table;
    table << in.rdbuf();
    OpenMain();
    for (const char* path :
         {"Vehicle/ProduceBtn", "RightColumn/N2OBtn", "RightColumn/EngineBtn", "Tabs/UpgradeToggle",
          "Tabs/CarToggle", "Tabs/MainToggle", "GrowLevelBtn", "LeftColumn/DayTaskBtn"}) {
        // The object's name is the part that must match: renaming it in the template without
        // changing the Guide table breaks the tutorial step.
        const std::string key = "UIMainWindow_" + Find(path)->Name();
        EXPECT_NE(table.str().find(key), std::string::npos) << key;
    }
    auto* parts = dynamic_cast<UIPartListBehaviour*>(main->Panels()[0]);
    ASSERT_NE(parts, nullptr);
    auto* row = dynamic_cast<UIPartItemBehaviour*>(parts->Rows()[0]);
    // The upgrade button belongs to a part's row, so its key starts with the row's class and not
    // the window's.
    const std::string key = "UIPartItemBehaviour_" + row->UpgradeButton()->Name();
    EXPECT_NE(table.str().find(key), std::string::npos) << key;
}

TEST_F(UIMainWindowTest, TheSkillDotFollowsWhetherTheCoinsBuyASkillOfTheUpgradeList) {
    // The cheapest open level of role 1's upgrade list, common skills included.
    double price = 0;
    // Role 0 marks the common skills. Hidden, locked and free skills are passed over, and a price
    // of 0 means that none has been found yet.
    for (const SkillData* skill : Skills().GetAll()) {
        if ((skill->GetRoleId() == 0 || skill->GetRoleId() == 1) && skill->CanShow() && !skill->IsLock() &&
            skill->GetUpgradeCost() > 0.0f && (price == 0 || skill->GetUpgradeCost() < price)) {
            price = skill->GetUpgradeCost();
        }
    }
    // Fails if no skill was found, and keeps price - 1, used below, above zero.
    ASSERT_GT(price, 1.0);
    OpenMain();
    const struct {
        const char* name;
        double coins;
        bool lit;
    } cases[] = {{"no coins", 0, false}, {"one short", price - 1, false}, {"exactly", price, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double now = Account().GetCurrentCoin();
        // Moves the balance to exactly the case's figure from wherever the last case left it,
        // earning or spending the difference.
        c.coins > now ? Account().AddCoinProduce(c.coins - now) : Account().AddCoinCost(now - c.coins);
        GameEntry::Event().Fire(this, UIEvent::RefreshCoinProduce);
        Drain();
        // Having exactly the price is enough; one coin less is not.
        EXPECT_EQ(Find("Tabs/UpgradeToggle/SkillDot")->ActiveSelf(), c.lit);
    }
    // Spending the coins puts it out again, though the produced total stays.
    Account().AddCoinCost(price);
    GameEntry::Event().Fire(this, UIEvent::RefreshCoinProduce);
    Drain();
    EXPECT_FALSE(Find("Tabs/UpgradeToggle/SkillDot")->ActiveSelf());
}

} // namespace
} // namespace brumbix::test
