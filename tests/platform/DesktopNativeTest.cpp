/*
 * Runs the game's platform layer against the desktop native side and its test store, from launch
 * and purchases to notifications, device id and permissions. Launch starts the native side,
 * installs the shop catalogue and initialises PlatformManager, and Buy then sends a payment
 * through it. Replies come back as queued events, so a test calls Settle before it looks at their
 * effects. The store's ledger is the state most purchase tests compare, either through the game's
 * tables or directly.
 */
#include "PlatformFixture.h"
#include "platform/bridge/StorePayInfo.h"
#include "platform/device/DeviceUniqueId.h"
#include "platform/permission/ApplyPermissions.h"
#include "platform/sdk/GoogleSDK.h"
#include "platform/sdk/PlatformSDKManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

class DesktopNativeTest : public PlatformFixture {
protected:
    // Starts the game's side as the launch does, with the shop rows the price query asks for.
    GoogleSDK& Launch(StoreOutcome store = StoreOutcome::Approve) {
        // The catalogue is in place before Init and the price query, which takes its rows from it.
        // Settle then lets the init reply arrive, so callers receive a reader that has finished
        // starting.
        StartNative(store);
        PlatformSDKManager::GetInstance().SetShopCatalog([] {
            return std::vector<ShopCatalogRow>{{10001, ""}, {10003, ""}, {10020, ""}};
        });
        PlatformManager::GetInstance().Init();
        Settle();
        auto* google = dynamic_cast<GoogleSDK*>(PlatformManager::GetInstance().GetSDK());
        EXPECT_NE(google, nullptr);
        return *google;
    }

    // Pays for one shop row and waits for the outcome. With consume set, the reply handler sends
    // the consume request for the order whatever code the reply carries. Shop id 10020 becomes the
    // product com.zentiplay.10020.
    void Buy(const std::string& order, int shopId, bool consume) {
        GooglePayInfo pay;
        pay.setCpOrderId(order);
        pay.setProductId("com.zentiplay." + std::to_string(shopId));
        PlatformManager::GetInstance().SDKPay(&pay, [consume, order](const std::string&) {
            if (consume) {
                PlatformManager::GetInstance().SDKConsumeProduct(order);
            }
        });
        Settle();
    }
};

TEST_F(DesktopNativeTest, InitReachesTheGoogleReader) {
    GoogleSDK& google = Launch();
    EXPECT_TRUE(google.IsInited());
    EXPECT_TRUE(Logged("SDK初始化成功！"));
}

// One purchase is consumed and the other is not, and both must appear in the history.
TEST_F(DesktopNativeTest, PricesAndHistoryFillTheShopTables) {
    GoogleSDK& google = Launch();
    Buy("1", 10020, true);
    Buy("2", 10003, false);
    PlatformManager::GetInstance().SDKQuerySkuDetails();
    Settle();
    // The price table does not follow the purchases: 10003 stands before 10020 although 10020 was
    // bought first. Row 10001 is in the catalogue but gets no entry.
    EXPECT_EQ(google.GetSkuLists().Write(), R"({"10003":"Test $2.99","10020":"Test $1.99"})");
    EXPECT_EQ(google.GetSkuPrice("10001"), std::nullopt) << "a row the store does not sell has no price";
    std::vector<std::string> bought;
    const FlatJson history = google.GetPurchaseHistory();
    for (const auto& [time, shopId] : history.Entries()) {
        // Milliseconds since 1970 have had 13 digits since 2001, as in 1700000000000, while a time
        // in seconds would have 10.
        EXPECT_EQ(time.size(), 13u) << "purchase times are milliseconds since 1970";
        bought.push_back(shopId);
    }
    EXPECT_EQ(bought, (std::vector<std::string>{"10020", "10003"}));
    EXPECT_TRUE(Logged("查询到的商品:10003, 价格:Test $2.99"));
}

// Simulates a restart inside one process by destroying both sides and launching again, then
// compares the ledger field by field.
TEST_F(DesktopNativeTest, TheLedgerOutlivesARestart) {
    Launch();
    Buy("1", 10020, true);
    Buy("2", 10003, false);
    // This is a copy, which the comparison needs because the store it came from is destroyed on
    // the next line.
    const std::vector<TestStore::Purchase> before = m_Native->Store().Ledger();
    m_Native.reset();
    // The singleton goes too, so the second Launch builds both sides anew. Anything obtained from
    // the first launch, such as its GoogleSDK reference, must not be used after this.
    PlatformManager::DestroyInstance();
    GoogleSDK& google = Launch();
    const std::vector<TestStore::Purchase> after = m_Native->Store().Ledger();
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].orderId, before[i].orderId);
        EXPECT_EQ(after[i].shopId, before[i].shopId);
        EXPECT_EQ(after[i].purchaseTime, before[i].purchaseTime);
        // Order 1 at index 0 was bought with consume and order 2 without, so the flag must be true
        // for the first entry and false for the second.
        EXPECT_EQ(after[i].consumed, i == 0);
    }
    PlatformManager::GetInstance().SDKQuerySkuDetails();
    Settle();
    EXPECT_EQ(google.GetPurchaseHistory().Entries().size(), 2u);
}

TEST_F(DesktopNativeTest, OnlyOrdersItIssuedAreConsumedOnceAndPaidOnce) {
    Launch();
    Buy("1", 10003, false);
    // Three consumes with three outcomes: 999 is unknown, the first for order 1 succeeds, and the
    // second finds it consumed already. A consume has no reply, so the refusals can be seen just
    // in the console.
    PlatformManager::GetInstance().SDKConsumeProduct("999");
    PlatformManager::GetInstance().SDKConsumeProduct("1");
    PlatformManager::GetInstance().SDKConsumeProduct("1");
    Settle();
    EXPECT_TRUE(Logged("Test store: consume refused, order 999 was not issued here"));
    EXPECT_TRUE(Logged("Test store: consume refused, order 1 is consumed already"));
    ASSERT_EQ(m_Native->Store().Ledger().size(), 1u);
    EXPECT_TRUE(m_Native->Store().Ledger()[0].consumed);

    // The store is called directly here, past the game's own payment checks. Order 1 is in the
    // ledger already and gives code 5; order 3 is new but names a product that is not sold and
    // gives code 2. Neither adds a purchase.
    const FlatJson again{{"msg_id", "500"}, {"cpOrderId", "1"}, {"productId", "com.zentiplay.10003"}};
    EXPECT_EQ(FlatJson::Parse(m_Native->Store().Pay(again))->FindInt("errorCode"), 5);
    const FlatJson unknown{{"msg_id", "500"}, {"cpOrderId", "3"}, {"productId", "com.zentiplay.1"}};
    EXPECT_EQ(FlatJson::Parse(m_Native->Store().Pay(unknown))->FindInt("errorCode"), 2);
    EXPECT_EQ(m_Native->Store().Ledger().size(), 1u);
}

TEST_F(DesktopNativeTest, KindsWithoutAStoreAnswerNotSupported) {
    StartNative();
    NativePlatformManager& manager = m_Native->PlatformManager();
    EXPECT_EQ(manager.Answer(R"({"msg_channel":"215","msg_id":"400","msg_method":""})"),
              R"({"errorCode":"4","errorMessage":"not support","msg_channel":"215","msg_id":"400"})");
    // Text that cannot be parsed holds no request kind, so this reply carries the channel but no
    // msg_id.
    EXPECT_EQ(manager.Answer("nonsense"),
              R"({"errorCode":"5","errorMessage":"Error param!","msg_channel":"215"})");
    EXPECT_EQ(manager.Answer(R"({"msg_id":"800","cpOrderId":"x"})"), "") << "a consume needs no reply";
    EXPECT_EQ(manager.getCurrentChannel(), 215);
}

TEST_F(DesktopNativeTest, NotificationsAreRecordedWithTheirDueTimes) {
    StartNative();
    PlatformManager& platform = PlatformManager::GetInstance();
    platform.InitActivity();
    // Read before anything is scheduled, so a due time is at least this value plus its delay,
    // however long the calls take.
    const std::int64_t now = Host().WallClock().UnixMilliseconds();
    platform.SetNotifaction(0, 3600000, "Back", "", "Coins");
    platform.SetRepeatingNotifaction(1, 7200000, "Noon", "", "Claim");
    platform.SetNotifaction(0, 60000, "Back again", "", "Coins");
    std::vector<DesktopActivity::Notification> due = m_Native->Activity().Notifications();
    ASSERT_EQ(due.size(), 2u);
    // Type 1 comes first although type 0 is due sooner, so the list is not sorted by due time.
    // Setting type 0 again put its new entry behind type 1.
    EXPECT_EQ(due[0].type, 1);
    EXPECT_TRUE(due[0].repeat);
    EXPECT_GE(due[0].dueMs, now + 7200000);
    EXPECT_EQ(due[1].title, "Back again") << "a notification replaces the one of its type";
    // The first request for type 0 would be due no earlier than now + 3600000. Falling below that
    // proves that the 60000 ms delay replaced it.
    EXPECT_LT(due[1].dueMs, now + 3600000);
    EXPECT_TRUE(Logged("Notification 1 due in 7200000 ms"));
    platform.ClearAllNotifaction();
    EXPECT_TRUE(m_Native->Activity().Notifications().empty());
}

TEST_F(DesktopNativeTest, TheDeviceIdIsMadeOnceAndRemadeWhenDamaged) {
    const std::string id = DeviceUniqueId::Get();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceUniqueId::Get(), id);
    // Overwrites the stored id with text of the wrong form. The next Get must notice this and make
    // a new id instead of handing the text out.
    Host().Preferences().SetString(DeviceUniqueId::kPreferencesKey, "../../etc");
    const std::string remade = DeviceUniqueId::Get();
    EXPECT_NE(remade, "../../etc");
    EXPECT_EQ(remade.size(), 32u);
}

TEST_F(DesktopNativeTest, AMissingConfigurationLeavesEveryValueUnset) {
    const NativeConfig missing = NativeConfig::Load(m_Folder.Path() / "none.json");
    EXPECT_EQ(missing.Channel(), NativeConfig::kDefaultChannel);
    EXPECT_EQ(missing.Bool("CUSTOM_DEBUG"), std::nullopt);
    EXPECT_TRUE(Logged("Native configuration: cannot read"));
    // Each bad value falls back by itself and the rest of the file stays usable. B is a string, so
    // it is unset when read as a bool but readable as "x", and the negative showMs gives way to
    // 3000.
    const NativeConfig bad =
        NativeConfig::Parse(R"({"channel":-3,"host":{"A":[1],"B":"x"},"adverts":{"showMs":-1}})");
    EXPECT_EQ(bad.Channel(), NativeConfig::kDefaultChannel);
    EXPECT_EQ(bad.String("A"), std::nullopt);
    EXPECT_EQ(bad.Bool("B"), std::nullopt);
    EXPECT_EQ(bad.String("B"), "x");
    EXPECT_EQ(bad.AdvertShowMs(), 3000);
}

TEST_F(DesktopNativeTest, PermissionsAreNeverAskedForAndFourFocusGainsAreCounted) {
    ApplyPermissions permissions;
    permissions.Start();
    // Five gains are sent, yet the index stops at 3 and each permission name is logged exactly
    // once, so further gains neither advance the index nor repeat a line.
    for (int i = 0; i < 5; ++i) {
        permissions.OnApplicationFocus(true);
        permissions.OnApplicationFocus(false);
    }
    EXPECT_EQ(permissions.Index(), 3);
    for (std::string_view name : ApplyPermissions::_olderPermissionName) {
        EXPECT_EQ(CountLogged(std::string(name) + " not asked; granted: false"), 1) << name;
    }
    EXPECT_FALSE(ApplyPermissions::HasUserAuthorizedPermission(ApplyPermissions::kCameraPermission));
}

} // namespace
} // namespace brumbix::test
