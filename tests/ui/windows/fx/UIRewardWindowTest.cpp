/*
 * Flies reward icons from one point to another and checks how many are made, when the arrival
 * callback runs and when the window closes. Fly fills a pooled parameter, hands it over with the
 * open call and returns the window, while the callback counts into the fixture's arrived array.
 * The tests also cut a flight short, reuse its window and send an item that has no flight.
 */
#include "ui/windows/fx/UIRewardWindow.h"

#include "../common/CommonWindowFixture.h"
#include "game/flow/visual/UICurrencyCollect.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIRewardWindowTest : public CommonWindowFixture {
protected:
    // Opens a flight and counts its arrivals into arrived[index].
    UIRewardWindow* Fly(std::int32_t itemId, std::int32_t count, std::size_t index) {
        RewardParamData* param = RewardParamData::GetParam();
        param->ItemId = itemId;
        param->ItemCount = count;
        param->fromPos = {100.0f, 200.0f, 0.0f};
        param->toPos = {500.0f, 900.0f, 0.0f};
        // The callback writes into this fixture, so index must be 0, 1 or 2. Separate indexes let
        // a test tell which flight has arrived.
        param->Arrived = [this, index] { ++arrived[index]; };
        UI().OpenWindowOwning(UIInfo::UIRewardWindow, param, nullptr);
        return Window<UIRewardWindow>(UIInfo::UIRewardWindow);
    }
    static int Icons(const UIRewardWindow& window) {
        host::GameObject* flights = window.Flights();
        if (flights == nullptr || flights->ChildCount() == 0) {
            // Returns 0 when no flight was started and -1 when a flight exists but its icon parent
            // cannot be found, so a broken flight is not taken for an empty one.
            return 0;
        }
        const auto* collect = flights->GetChild(0)->GetComponent<UICurrencyCollect>();
        return collect != nullptr && collect->ParentOfCurrency() != nullptr
                   ? static_cast<int>(collect->ParentOfCurrency()->ChildCount())
                   : -1;
    }

    int arrived[3] = {0, 0, 0};
};

// More currency makes more icons, within the burst's bounds, whatever the currency.
TEST_F(UIRewardWindowTest, TheCountSetsTheIconsAndTheBalanceHearsTheArrivalOnce) {
    const struct {
        std::int32_t item, count;
        int icons;
    } cases[] = {{1, 0, 4}, {1, 500, 6}, {1, 10000, 12}, {2, 3, 3}, {2, 5, 5}, {2, 500, 10}};
    for (const auto& c : cases) {
        // The fixture lives through the whole loop, so the count has to start again for each case.
        arrived[0] = 0;
        UIRewardWindow* window = Fly(c.item, c.count, 0);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Icons(*window), c.icons) << c.item << " x" << c.count;
        EXPECT_EQ(InUse<RewardParamData>(), 0);
        Advance(500);
        EXPECT_EQ(arrived[0], 0) << "still flying";
        // 500 + 420 = 920 ms: the arrival has been reported but the window is still open. Another
        // 100 ms makes 1020 and closes it, without a second report.
        Advance(420);
        EXPECT_EQ(arrived[0], 1) << "the icons reached the balance";
        EXPECT_TRUE(UI().IsUIShow(UIInfo::UIRewardWindow));
        Advance(100);
        EXPECT_FALSE(UI().IsUIShow(UIInfo::UIRewardWindow)) << "a second after it opened";
        EXPECT_EQ(arrived[0], 1);
    }
}

TEST_F(UIRewardWindowTest, TwoFlightsInOneFrameFlyApartAndAReusedWindowStartsClean) {
    UIRewardWindow* first = Fly(2, 5, 0);
    UIRewardWindow* second = Fly(2, 5, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(Windows(UIInfo::UIRewardWindow).size(), 2u);
    EXPECT_EQ(first->Flights()->ChildCount(), 1u);
    EXPECT_EQ(second->Flights()->ChildCount(), 1u);
    // Cut short, a flight still settles its balance.
    UI().CloseWindowInstance(first);
    // Closing runs the callback at once, without waiting for the icons to land.
    EXPECT_EQ(arrived[0], 1);
    UIRewardWindow* reused = Fly(1, 100, 2);
    EXPECT_EQ(reused, first);
    EXPECT_EQ(reused->Flights()->ChildCount(), 1u) << "nothing left from the flight before";
    Advance(1050);
    // The flight that was cut short stays at 1, so neither its old callback nor the reused window
    // reports it again.
    EXPECT_EQ((std::vector<int>{arrived[0], arrived[1], arrived[2]}), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(Windows(UIInfo::UIRewardWindow).empty());
}

TEST_F(UIRewardWindowTest, AnotherItemFliesNothingAndShowsAtOnce) {
    UIRewardWindow* window = Fly(7, 100, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Flights()->ChildCount(), 0u);
    // With no icons to wait for, the arrival is reported during opening, yet the window still
    // stays for its usual second.
    EXPECT_EQ(arrived[0], 1);
    Advance(1050);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIRewardWindow));
}

} // namespace
} // namespace brumbix::test
