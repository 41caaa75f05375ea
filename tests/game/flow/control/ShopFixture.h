/*
 * Sets up a playable shop for tests with recording fakes in place of the store, the purchase
 * history and the windows. A test calls Buy, which queues a click and drains it. If the purchase
 * reaches the fake store, it is held with its callback until Reply answers it with a JSON text.
 * Dialogs leave their callback in the window recorder, where PressOk runs it. The fakes are set
 * before the controls are entered, and each helper that fires or answers something drains the
 * event queue, so results can be checked as soon as it returns.
 */
#pragma once

#include "RewardFixture.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/control/item/ItemControl.h"
#include "game/flow/control/payment/IPaymentPlatform.h"
#include "game/flow/control/payment/SDKControl.h"
#include "game/flow/control/shop/ShopControl.h"
#include "game/flow/seam/IWindowSeams.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/doublead/DoubleFromADModel.h"
#include "game/state/shop/IShopPlatform.h"
#include "game/state/shop/ShopModel.h"
#include "game/state/table/ShopTable.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/StorePayInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumbix::test {

// The store as the payment control sees it: every request is kept with its reply callback.
class FakePayment final : public IPaymentPlatform {
public:
    struct Request {
        std::string order;
        std::string product;
        PlatformCallbackWithString reply;
    };
    struct Report {
        int shopId = 0;
        float price = 0;
        std::string currency;
    };

    bool IsNetworkAvailable() override { return network; }
    int Channel() override { return channel; }
    void Pay(SDKPayInfoBase& payInfo, PlatformCallbackWithString callback) override {
        // A pointer cast gives null for another kind of pay info. Such a request is still
        // recorded, with an empty order and product, so counting the requests stays right.
        auto* google = dynamic_cast<GooglePayInfo*>(&payInfo);
        requests.push_back({google ? google->getCpOrderId() : std::string(),
                            google ? google->getProductId() : std::string(), std::move(callback)});
    }
    void Consume(const std::string& cpOrderId) override {
        // The order is listed before the hook runs, so a test can look at the state in the middle
        // of a consume and already find the id here.
        consumed.push_back(cpOrderId);
        if (onConsume) {
            onConsume();
        }
    }
    void ReportPaid(const Tab_Shop& row, float price, const std::string& currency,
                    const std::string&) override {
        reports.push_back({row.Id(), price, currency});
    }

    bool network = true;
    int channel = 215;
    std::vector<Request> requests;
    std::vector<std::string> consumed;
    std::vector<Report> reports;
    std::function<void()> onConsume;
};

// The windows the controls ask for, recorded; the last dialog's OK can be pressed.
class FakeShopWindows final : public IWindowSeams {
public:
    // The callback passed with the window is dropped, so code that waits for it does not go on in
    // these tests.
    void OpenWindow(std::string_view name, std::function<void()>) override { opened.emplace_back(name); }
    void CloseWindow(std::string_view) override {}
    bool IsUIShow(std::string_view) const override { return false; }
    bool IsShowPop() const override { return false; }
    void CloseLayer(int) override {}
    // Preloading ends inside the call itself, so whatever the caller does next has already run
    // when PreloadWindow returns.
    void PreloadWindow(std::string_view, std::function<void()> done) override { done(); }
    // This dialog is recorded without its callback. PressOk cannot press it and would run the one
    // left by an earlier dialog, if any.
    void WarnWithOkOnlyWithoutClose(int, int contentId, std::function<void()>) override {
        dialogs.push_back("ok:" + std::to_string(contentId));
    }
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
    void WarnWithOkAndCancel(const std::string& content, std::function<void()> onOk) override {
        dialogs.push_back("confirm:" + content);
        ok = std::move(onOk);
    }
    void WarnWithOkOnly(const std::string& content, std::function<void()> onOk) override {
        dialogs.push_back("ok:" + content);
        ok = std::move(onOk);
    }
    void WarnDiamondNotEnough() override { dialogs.emplace_back("diamonds short"); }
    // The text joins id and count, so item 3 with a count of 20 is kept as "3*20".
    void ShowGetItem(std::int32_t itemId, std::uint64_t count, std::function<void()>) override {
        got.push_back(std::to_string(itemId) + "*" + std::to_string(count));
    }

    std::vector<std::string> opened;
    std::vector<std::string> dialogs;
    std::vector<std::string> toasts;
    std::vector<std::string> got;
    // Holds one callback only: a second dialog replaces the first one's before it was pressed.
    std::function<void()> ok;
};

// The store's purchase history as the shop model reads it.
class FakeHistory final : public IShopPlatform {
public:
    void QuerySkuDetails() override {}
    bool TryGetRemoteConfigValueByLong(std::string_view, std::int64_t&) override { return false; }
    std::optional<std::vector<std::string>> GetPurchaseHistory() override { return history; }
    // Without a value the query has no answer at all, which is the default. An empty vector is an
    // answer that lists no purchases.
    std::optional<std::vector<std::string>> history;
};

// The reward fixture with the shop, the daily doubles, the item, payment and shop controls entered, a fake
// store and recorded windows.
class ShopFixture : public RewardFixture {
protected:
    std::vector<std::string> ModelNames() const override {
        // The base fixture's models stay in the list, in front of the two added here.
        std::vector<std::string> names = RewardFixture::ModelNames();
        names.insert(names.end(), {"ShopModel", "DoubleFromADModel"});
        return names;
    }
    void SetUp() override {
        RewardFixture::SetUp();
        // Set before the controls enter, so that windows opened while they enter are recorded too.
        WindowSeams::Set(&m_Windows);
        EnterControls();
    }
    void TearDown() override {
        // The seam holds a plain pointer to a member of this fixture, so it is cleared before the
        // fixture goes away.
        WindowSeams::Set(nullptr);
        RewardFixture::TearDown();
    }
    void EnterControls() {
        auto pay = std::make_unique<FakePayment>();
        // The plain pointer is taken before the move, because the control owns the fake
        // afterwards. Calling EnterControls again installs new fakes with empty records and points
        // m_Pay and m_History at them.
        m_Pay = pay.get();
        Control<SDKControl>().SetPlatform(std::move(pay));
        auto history = std::make_unique<FakeHistory>();
        m_History = history.get();
        Shop().SetPlatform(std::move(history));
        Control<ItemControl>().Enter();
        Control<SDKControl>().Enter();
        Control<ShopControl>().Enter();
        // Delivers what the controls queued while entering, so that a test starts with an empty
        // queue.
        Drain();
    }

    ShopModel& Shop() { return *Models().GetModel<ShopModel>(); }
    DoubleFromADModel& Doubles() { return *Models().GetModel<DoubleFromADModel>(); }
    // The id must be in the shop table, as the row found is dereferenced at once.
    const Tab_Shop& Row(int id) { return *GameEntry::Table().Shop().Item(id); }
    void Buy(int shopId) {
        GameEntry::Event().Fire(this, UIEvent::ClickBuyInShop, shopId);
        Drain();
    }
    void PressOk() {
        // The callback is taken out and the member emptied before the call, because pressing OK
        // may open the next dialog, which stores its own callback. Emptying the member afterwards
        // would lose that one. A second press with no new dialog fails with the message below.
        auto ok = std::move(m_Windows.ok);
        m_Windows.ok = nullptr;
        ASSERT_TRUE(ok) << "no dialog waits";
        ok();
        Drain();
    }
    // The native side's reply to request i, with the fields given ("-" leaves a field out).
    void Reply(std::size_t i, const std::string& code, const std::string& msgId = "500",
               std::optional<std::string> order = std::nullopt, const std::string& price = "0.99",
               const std::string& currency = "EUR") {
        ASSERT_LT(i, m_Pay->requests.size());
        FlatJson reply;
        // A field that is left out differs from an empty one: "-" omits the key, while an empty
        // string is sent as an empty value. For the order, no value means the request's own order,
        // and "-" sends a reply without any.
        const auto set = [&reply](const char* key, const std::string& value) {
            if (value != "-") {
                reply.Set(key, value);
            }
        };
        set("errorCode", code);
        set("msg_id", msgId);
        set("cpOrderId", order.value_or(m_Pay->requests[i].order));
        set("localPrice", price);
        set("localCurrency", currency);
        // The callback stays in its request, so the same request can be answered more than once.
        m_Pay->requests[i].reply(reply.Write());
        Drain();
    }
    std::uint64_t BoughtDiamonds() { return Account().GetAccountData()->DiamondFromShopProduceTotal(); }

    FakeShopWindows m_Windows;
    FakePayment* m_Pay = nullptr;
    FakeHistory* m_History = nullptr;
};

} // namespace brumbix::test
