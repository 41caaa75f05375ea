/*
 * Runs the daily reward window and the got-item window against small in-memory tables and a clock
 * the tests move by hand. SetUp loads the item, reward and language tables before it starts the
 * reward model, and TearDown clears the models before the base fixture goes down. The tests press
 * buttons through Tap, read labels through TextOf and record the events sent with a scoped Fires
 * object. One follows a claim from the seventh day's cell to the window that announces its item;
 * the other checks how the got-item window closes and which animation event it sends.
 */
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/utility/Common.h"
#include "game/state/dayreward/EveryDayRewardModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/RewardTable.h"
#include "host/CivilTime.h"
#include "host/Clock.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui/windows/common/CommonWindowFixture.h"
#include "ui/windows/daily/UIEveryDayWindow.h"
#include "ui/windows/daily/UIGetItemWindow.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// Seven login days (day n pays n x 10 diamonds, day 2 coins), the two items and their texts.
class UIDailyWindowsTest : public CommonWindowFixture {
protected:
    void SetUp() override {
        CommonWindowFixture::SetUp();
        auto clock = std::make_unique<host::ManualClockSource>(host::FromCivil(2026, 3, 10, 10));
        // The host takes ownership of the clock on the next line, so this raw pointer is kept to
        // move the time later. It must not be used once the host has dropped that source.
        m_Clock = clock.get();
        Host().WallClock().SetSource(std::move(clock));
        LoadText(GameEntry::Table().Item(), TableText({{"Coins", "1", "", "370001", "Common.icon_coin"},
                                                       {"Diamonds", "2", "", "370002", "Common.icon_diamond"},
                                                       {"Nitro", "104", "", "370104", "Common.icon_nitro"}}));
        // A reward is written as item*count: "2*70" on day 7 is 70 of item 2, and "1*1500" on day
        // 2 is 1500 of item 1.
        LoadText(GameEntry::Table().Reward(), TableText({{"d1", "1", "", "2*10"},
                                                         {"d2", "2", "", "1*1500"},
                                                         {"d3", "3", "", "2*30"},
                                                         {"d4", "4", "", "2*40"},
                                                         {"d5", "5", "", "2*50"},
                                                         {"d6", "6", "", "2*60"},
                                                         {"d7", "7", "", "2*70"}}));
        GameEntry::Table().Language().Clear();
        std::vector<std::vector<std::string>> rows = {
            LanguageRow(1, "{0}", "x{0}"), LanguageRow(403000, "OK", "OK"),
            LanguageRow(406001, "{0}", "{0} coins!"), LanguageRow(406002, "{0}", "{0} diamonds!"),
            LanguageRow(406104, "{0}", "{0} s of nitro!")};
        std::string text;
        for (int day = 1; day <= 7; ++day) {
            // Gives ids 401001 to 401007, one label for each day's cell.
            rows.push_back(LanguageRow(401000 + day, "{0}", "Day " + std::to_string(day)));
        }
        for (const auto& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Puts a tab before every column but the first, so a row has no trailing tab; the
                // newline below ends each row.
                text += (i > 0 ? "\t" : "") + row[i];
            }
            text += "\n";
        }
        LoadText(GameEntry::Table().Language(), text);
        // The model has to be registered by name before its module's data can be initialised.
        GameEntry::Model().Initialize(std::vector<std::string>{"EveryDayRewardModel"});
        GameEntry::Model().InitModelData(EModuleType::EveryDayReward);
    }
    void TearDown() override {
        // Models are cleared while the base fixture is still up.
        GameEntry::Model().Clear();
        CommonWindowFixture::TearDown();
    }
    host::ManualClockSource& Clock() { return *m_Clock; }
    host::ManualClockSource* m_Clock = nullptr;
    EveryDayRewardModel& Days() { return *GameEntry::Model().GetModel<EveryDayRewardModel>(); }
    static std::string TextOf(UIWindow* window, const std::string& path) {
        host::GameObject* object = window->WindowObject()->Find(path);
        // A wrong path yields "<missing>", so the comparison fails with a readable value instead
        // of dereferencing null.
        return object != nullptr ? object->GetComponent<host::Text>()->GetText() : "<missing>";
    }
    void Tap(UIWindow* window, const char* path) {
        // One frame runs before the press and one after it, so work put off to the next frame is
        // done on both sides of the tap.
        Frame();
        window->WindowObject()->Find(path)->GetComponent<host::Button>()->Press();
        Frame();
    }
};

// Records the given events in the order they arrive, for as long as the object lives. A test
// creates it just before the action it watches, so earlier events are not in the list.
struct Fires {
    explicit Fires(std::vector<int> ids) {
        for (int id : ids) {
            GameEntry::Event().Subscribe(id, EventHandler::Of<&Fires::On>(this));
        }
    }
    // The subscriptions hold a pointer to this object, so they must be removed before it dies. For
    // the same reason it cannot be copied: a copy would not be subscribed itself.
    ~Fires() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    Fires(const Fires&) = delete;
    Fires& operator=(const Fires&) = delete;
    std::vector<std::pair<int, int>> seen; // event id, first int payload (-1 for none)
    void On(ObjectRef, const GameEventArgs& e) {
        int value = -1;
        // The cast matches the exact payload type, so an event with neither an int nor an int with
        // a position is recorded with -1.
        if (const auto* one = dynamic_cast<const EventData<int>*>(&e)) {
            value = one->Data;
        } else if (const auto* fly = dynamic_cast<const EventData<int, host::Vector3>*>(&e)) {
            value = fly->DataT;
        }
        seen.emplace_back(e.Id(), value);
    }
};

TEST_F(UIDailyWindowsTest, TodaysCellIsMarkedAndOkClaimsTodayAndAnnouncesItsItem) {
    // Seven login days so far: today is day 7.
    for (int day = 0; day < 7; ++day) {
        Days().Login();
        // Each login is followed by a full day, so the clock ends one day past the seventh login,
        // and today is still expected to be day 7.
        Clock().Advance(86'400LL * host::kTicksPerSecond);
    }
    ASSERT_EQ(Days().GetToday(), 7);
    UI().OpenWindow(UIInfo::UIEveryDayWindow);
    Frame();
    UIEveryDayWindow* window = Window<UIEveryDayWindow>(UIInfo::UIEveryDayWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cells().size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        const std::string cell = "Panel/Sr/Content/Day" + std::to_string(day);
        EXPECT_EQ(TextOf(window, cell + "/Day"), "Day " + std::to_string(day));
        // The mark must be on for cell 7 and off for the six others; the day is printed when a
        // cell fails.
        EXPECT_EQ(window->WindowObject()->Find(cell + "/Canreward")->ActiveSelf(), day == 7) << day;
    }
    // Language row 1 is "x{0}", and the cell shows the count in full, unlike the got-item window,
    // which shortens it.
    EXPECT_EQ(TextOf(window, "Panel/Sr/Content/Day2/Reward"), "x1500");
    Fires fired({static_cast<int>(UIEvent::ClickRewardEveryDayReward)});
    Tap(window, "Panel/OkBtn");
    Frame();
    // One event in total, carrying the claimed day, so the tap does not announce the claim twice.
    EXPECT_EQ(fired.seen,
              (std::vector<std::pair<int, int>>{{static_cast<int>(UIEvent::ClickRewardEveryDayReward), 7}}));
    EXPECT_TRUE(Windows(UIInfo::UIEveryDayWindow).empty());
    ASSERT_EQ(Windows(UIInfo::UIGetItemWindow).size(), 1u);
    auto* got = static_cast<UIGetItemWindow*>(Windows(UIInfo::UIGetItemWindow).front());
    EXPECT_EQ(got->Shown().ItemId(), 2);
    // Day 7's row "2*70" arrives as item 2 with count 70.
    EXPECT_EQ(got->Shown().ItemCount(), 70u);
}

TEST_F(UIDailyWindowsTest, TheGotItemWindowClosesOnlyByOkAndCoinsAndDiamondsFly) {
    struct Case {
        std::int32_t item;
        std::uint64_t count;
        int fly;
    };
    // A fly value of 0 means that no fly event is expected, as for item 104.
    const Case cases[] = {{1, 1500, static_cast<int>(UIEvent::FlyCoinAnimation)},
                          {2, 20, static_cast<int>(UIEvent::FlyDiamondAnimation)},
                          {104, 1800, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        UIGetItemWindow::Open(c.item, c.count);
        Frame();
        ASSERT_EQ(Windows(UIInfo::UIGetItemWindow).size(), 1u);
        auto* window = static_cast<UIGetItemWindow*>(Windows(UIInfo::UIGetItemWindow).front());
        const std::string count = Utility::Common::FormatNumber(static_cast<double>(c.count));
        EXPECT_EQ(TextOf(window, "Panel/Count"), "x" + count);
        Fires fired({static_cast<int>(UIEvent::FlyCoinAnimation),
                     static_cast<int>(UIEvent::FlyDiamondAnimation),
                     static_cast<int>(UIEvent::CloseUIGetItemWindow)});
        // The handler is called directly with these two objects, so the check does not depend on a
        // pointer being able to reach them.
        window->OnClick(window->WindowObject()->Find("Panel/CloseBtn"));
        window->OnClick(window->WindowObject()->Find("Mask"));
        Frame();
        EXPECT_EQ(Windows(UIInfo::UIGetItemWindow).size(), 1u) << "close and mask do nothing";
        Tap(window, "Panel/OkBtn");
        Frame();
        EXPECT_TRUE(Windows(UIInfo::UIGetItemWindow).empty());
        std::vector<std::pair<int, int>> expected;
        if (c.fly != 0) {
            expected.emplace_back(c.fly, static_cast<int>(c.count));
        }
        // The order matters in the comparison: the fly event, if there is one, comes before the
        // close event, which carries no int and so reads -1. For item 2 the list is the diamond
        // event with 20, then the close event with -1.
        expected.emplace_back(static_cast<int>(UIEvent::CloseUIGetItemWindow), -1);
        EXPECT_EQ(fired.seen, expected);
    }
    // Pins the number format to a literal, since the loop above compares the label with the output
    // of the same formatter.
    EXPECT_EQ(Utility::Common::FormatNumber(1500.0), "1.5K");
}

} // namespace
} // namespace brumbix::test
