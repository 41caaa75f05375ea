/*
 * Fires purchase events at the refit control and checks the balance, refit status, count, error
 * codes and events that result. SetUp gives the refits of role 1 a starting record and enters the
 * coin production and refit controls, so a test begins with nothing sold. Buy sends the request
 * and drains the queue before the test reads any state. Coin and diamond refits settle within that
 * call, while video and real-money refits wait for an answer that the test sends itself, through
 * PlayAdvertFinish or the fake store.
 */
#include "game/flow/control/refit/RefitAttrControl.h"

#include "ControlFixture.h"
#include "ErrorCodes.h"
#include "ShopFixture.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "game/flow/control/coin/CoinProduceControl.h"
#include "game/flow/control/payment/SDKControl.h"
#include "game/state/game/CoinProduction.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/table/RemouldTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace brumbix::test {
namespace {

// The first vehicle's refits in the shipped table: a paint by video (3 views), a paint and rims by
// coins, rims by diamonds and a spoiler for real money.
constexpr int kVideoPaint = 101;
constexpr int kCoinPaint = 102;
constexpr int kCoinRims = 103;
constexpr int kDiamondRims = 104;
constexpr int kPaidSpoiler = 105;

// Every PlayAdvertStart: the data id and the placement.
struct AdvertRequests {
    // The subscription holds this object's address, so the destructor has to remove it and copying
    // is deleted: a copy would have no subscription of its own, yet would unsubscribe on its own
    // address.
    AdvertRequests() {
        GameEntry::Event().Subscribe(EventID::PlayAdvertStart, EventHandler::Of<&AdvertRequests::On>(this));
    }
    ~AdvertRequests() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    AdvertRequests(const AdvertRequests&) = delete;
    AdvertRequests& operator=(const AdvertRequests&) = delete;
    // Arguments of another type are skipped, since the pointer form of dynamic_cast yields null
    // instead of throwing.
    void On(ObjectRef, const GameEventArgs& e) {
        if (const auto* data = dynamic_cast<const EventData<int, std::string>*>(&e)) {
            seen.emplace_back(data->DataT, data->DataK);
        }
    }
    std::vector<std::pair<int, std::string>> seen;
};

class RefitAttrControlTest : public ControlFixture {
protected:
    // Swaps the test double for the real refit model, because these tests check the real status
    // and count rules. The other models keep their order; RealRefits relies on this name being in
    // the list.
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = StateModelNames();
        std::replace(names.begin(), names.end(), std::string("TestRefitModel"), std::string("RefitModel"));
        return names;
    }
    void SetUp() override {
        ControlFixture::SetUp();
        // Updates are built as JSON from the table rows, so a refit added to the table for role 1
        // gets its record here without a change to the test.
        for (const Tab_Remould* row : GameEntry::Table().Remould().GetRefitsByRoleId(1)) {
            Models().UpdateModelData(EModuleType::Refit,
                                     R"({"Id":)" + std::to_string(row->Id()) + R"(,"RefitStatus":1})");
        }
        Control<CoinProduceControl>().Enter();
        Control<RefitAttrControl>().Enter();
        Drain();
    }
    void TearDown() override {
        // Controls leave in the reverse order of entering, and before the base fixture takes down
        // what they work on.
        Control<RefitAttrControl>().Exit();
        Control<CoinProduceControl>().Exit();
        ControlFixture::TearDown();
    }
    RefitModel& RealRefits() { return *Models().GetModel<RefitModel>(); }
    // The id must belong to a refit that SetUp gave a record; the id is streamed into the failure
    // message to show which one was asked for.
    RefitData& Refit(int id) {
        RefitData* refit = RealRefits().Get(id);
        EXPECT_NE(refit, nullptr) << id;
        return *refit;
    }
    void Buy(int id) {
        GameEntry::Event().FireNow(this, EventID::BuyRefitPart, id);
        Drain();
    }
    // Reaches the wanted balance by producing or spending the difference, for example 150 down to
    // 149 costs 1. Comparing first matters because the counts are unsigned: subtracting the larger
    // from the smaller would wrap to a huge number. An equal balance changes nothing.
    void SetDiamonds(std::uint64_t diamonds) {
        const std::uint64_t now = Account().GetCurrentDiamond();
        if (diamonds > now) {
            Account().AddDiamondProduce(diamonds - now);
        } else if (diamonds < now) {
            Account().AddDiamondCost(now - diamonds);
        }
        Drain();
    }
    double Price(int id) { return static_cast<double>(Refit(id).GetTableData()->MoneyCount()); }
};

TEST_F(RefitAttrControlTest, CoinAndDiamondPurchasesChargeExactlyWhatTheyCompare) {
    struct Case {
        const char* name;
        int refit;
        double shortBy; // how far the balance is below the price
        bool bought;
        std::vector<LogicError> codes;
    };
    const Case cases[] = {
        {"coins exact", kCoinRims, 0, true, {}},
        {"coins one short", kCoinPaint, 1, false, {LogicError::CoinNotEnough}},
        {"diamonds exact", kDiamondRims, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool coins = Refit(c.refit).GetTableData()->MoneyType() == 1;
        // A shortBy of 1 gives a balance one below the price, and 0 gives exactly the price, the
        // smallest balance that must still buy.
        const double balance = Price(c.refit) - c.shortBy;
        coins ? SetCoins(balance) : SetDiamonds(static_cast<std::uint64_t>(balance));
        // Made anew for each case, so the codes compared below belong to this purchase alone.
        ErrorCodes errors;
        Buy(c.refit);
        EXPECT_EQ(errors.codes, c.codes);
        EXPECT_EQ(Refit(c.refit).RefitStatus(), c.bought ? ERefitStatus::Unload : ERefitStatus::Lock);
        const double left =
            coins ? Account().GetCurrentCoin() : static_cast<double>(Account().GetCurrentDiamond());
        // Zero after a purchase proves that the amount charged equals the amount compared; a
        // refused purchase must leave the balance as it was.
        EXPECT_EQ(left, c.bought ? 0.0 : balance);
    }
    SetDiamonds(149);
    ErrorCodes errors;
    // The loop above has bought this refit, so it is locked again. Otherwise the refusal could
    // come from ownership and not from the 149 diamonds being too few.
    Refit(kDiamondRims).RefreshRefitStatus(ERefitStatus::Lock);
    Buy(kDiamondRims);
    EXPECT_EQ(errors.codes, std::vector<LogicError>{LogicError::DiamondNotEnough});
    EXPECT_EQ(Account().GetCurrentDiamond(), 149u);
}

TEST_F(RefitAttrControlTest, AFractionalDiamondPriceIsRoundedUpBothToCompareAndToCharge) {
    // 9.9 has to cost 10, since diamonds are whole, while 150.0 stays 150 and is not pushed to
    // 151. Zero and negative prices give 0; a negative value must not end up as a huge unsigned
    // price.
    const std::pair<float, std::uint64_t> cases[] = {{9.9f, 10}, {150.0f, 150}, {0.0f, 0}, {-3.0f, 0}};
    for (const auto& [price, diamonds] : cases) {
        EXPECT_EQ(RefitAttrControl::DiamondPrice(price), diamonds) << price;
    }
}

TEST_F(RefitAttrControlTest, AnOwnedRefitIsNeverSoldAgain) {
    // Enough for three purchases, so a lack of coins cannot be what stops the later ones. One
    // charge leaves twice the price.
    SetCoins(Price(kCoinRims) * 3);
    Buy(kCoinRims);
    Buy(kCoinRims);
    // Fitting the refit changes its state, so the third attempt covers an owned refit that is in
    // use, after the second covered one that is merely owned.
    RealRefits().EquipRefit(&Refit(kCoinRims));
    Buy(kCoinRims);
    EXPECT_EQ(Refit(kCoinRims).Current(), 1);
    EXPECT_DOUBLE_EQ(Account().GetCurrentCoin(), Price(kCoinRims) * 2);
}

TEST_F(RefitAttrControlTest, AVideoRefitCountsOnlyTheAnswersAddressedToItsControl) {
    AdvertRequests starts;
    Buy(kVideoPaint);
    EXPECT_EQ(starts.seen, (std::vector<std::pair<int, std::string>>{
                               {kVideoPaint, std::string(RefitAttrControl::kRefitVideoScenario)}}));
    // The address of a local stands in for some other requester; the refit id is right, so the
    // ObjectRef alone makes this answer foreign.
    int other = 0;
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, ObjectRef(&other), kVideoPaint);
    EXPECT_EQ(Refit(kVideoPaint).Current(), 0);
    EventLog order({static_cast<int>(UIEvent::RefitStatus), static_cast<int>(UIEvent::RefitBuyCount)});
    const ObjectRef control(&Control<RefitAttrControl>());
    // One answer per view still needed. The views are counted one by one, and the refit stays
    // unowned until the count reaches 3.
    for (int i = 0; i < Refit(kVideoPaint).GetNeedCount(); ++i) {
        GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, control, kVideoPaint);
    }
    Drain();
    EXPECT_EQ(Refit(kVideoPaint).Current(), 3);
    EXPECT_EQ(Refit(kVideoPaint).RefitStatus(), ERefitStatus::Unload);
    // The last purchase owns it: the status before the count.
    ASSERT_EQ(order.seen.size(), 4u);
    // Three views give four events: one for each of the first two views and two for the last, so
    // index 2 is the first event of the last view.
    EXPECT_EQ(order.seen[2].id, static_cast<int>(UIEvent::RefitStatus));
    // A late answer for an owned refit buys nothing.
    GameEntry::Event().FireNow(this, EventID::PlayAdvertFinish, control, kVideoPaint);
    EXPECT_EQ(Refit(kVideoPaint).Current(), 3);
}

// A real-money refit goes through the payment control with its Shop row: declined, nothing is counted and
// nothing charged; paid, it is owned once, before the store's purchase is consumed.
TEST_F(RefitAttrControlTest, ARealMoneyRefitIsOwnedOnlyWhenItsPaymentIsPaid) {
    auto platform = std::make_unique<FakePayment>();
    // Taken before the move below. Moving a unique_ptr hands over ownership without moving the
    // object, so the reference stays valid while the control keeps the platform.
    FakePayment& store = *platform;
    Control<SDKControl>().SetPlatform(std::move(platform));
    Control<SDKControl>().Enter();
    // Large balances of both currencies, so a charge made by mistake would show up in the checks
    // at the end.
    SetCoins(1e12);
    SetDiamonds(1000);
    // Answers the request at index i with its own order id, which ties the reply to that payment.
    // In this test code "1" stands for a declined payment and "0" for a paid one.
    const auto reply = [&store](std::size_t i, const char* code) {
        FlatJson json;
        json.Set("errorCode", code);
        json.Set("msg_id", "500");
        json.Set("cpOrderId", store.requests[i].order);
        store.requests[i].reply(json.Write());
    };

    Buy(kPaidSpoiler);
    ASSERT_EQ(store.requests.size(), 1u);
    const std::string row = std::to_string(GameEntry::Table().Remould().Item(kPaidSpoiler)->Shop());
    // The store product is matched by its ending, a dot and the Shop row number, so the test does
    // not depend on the prefix.
    EXPECT_TRUE(store.requests[0].product.ends_with("." + row)) << store.requests[0].product;
    reply(0, "1");
    Drain();
    EXPECT_EQ(Refit(kPaidSpoiler).Current(), 0);

    // Starts at -1 to tell a consume that never ran from one that ran before the refit was owned,
    // which would store 0.
    int ownedAtConsume = -1;
    store.onConsume = [&] { ownedAtConsume = Refit(kPaidSpoiler).Current(); };
    Buy(kPaidSpoiler);
    ASSERT_EQ(store.requests.size(), 2u);
    reply(1, "0");
    Drain();
    EXPECT_EQ(Refit(kPaidSpoiler).Current(), 1);
    EXPECT_EQ(ownedAtConsume, 1);
    EXPECT_NE(Refit(kPaidSpoiler).RefitStatus(), ERefitStatus::Lock);
    // Owned: it is never sold again.
    Buy(kPaidSpoiler);
    EXPECT_EQ(store.requests.size(), 2u);
    EXPECT_EQ(Account().GetCurrentCoin(), 1e12);
    EXPECT_EQ(Account().GetCurrentDiamond(), 1000u);
}

TEST_F(RefitAttrControlTest, OwningARefitRaisesProductionAndFittingItRoundTripsWithoutChangingIt) {
    const std::uint64_t before = Game().CoinProduceSpeed();
    SetCoins(Price(kCoinRims));
    Buy(kCoinRims);
    const std::uint64_t owned = Game().CoinProduceSpeed();
    // The stored speed must equal one computed afresh, and the rise must be exactly what this
    // refit produces.
    EXPECT_EQ(owned, CoinProduction::CoinsPerSecond());
    EXPECT_EQ(owned - before, static_cast<std::uint64_t>(Refit(kCoinRims).GetProduce()));

    EventLog model({static_cast<int>(EventID::RefitPartEquip), static_cast<int>(EventID::RefitPartUnload)});
    // A second round would expose production that is added on each equip or lost on each unload;
    // the speed has to equal the owned value after both.
    for (int round = 0; round < 2; ++round) {
        RealRefits().EquipRefit(&Refit(kCoinRims));
        EXPECT_EQ(RealRefits().TryGetRefitData(1, 1102), &Refit(kCoinRims));
        RealRefits().UnloadRefit(&Refit(kCoinRims));
        EXPECT_EQ(RealRefits().TryGetRefitData(1, 1102), nullptr);
        Drain();
        EXPECT_EQ(Game().CoinProduceSpeed(), owned);
    }
    // Each equip event carries the refit id followed by 1102, the same key that the lookups above
    // use for role 1.
    EXPECT_EQ(model.Values(EventID::RefitPartEquip),
              (std::vector<std::vector<std::int64_t>>{{kCoinRims, 1102}, {kCoinRims, 1102}}));
    EXPECT_EQ(model.Count(EventID::RefitPartUnload), 2);
    EXPECT_EQ(Refit(kCoinRims).RefitStatus(), ERefitStatus::Unload);
}

} // namespace
} // namespace brumbix::test
