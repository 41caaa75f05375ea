#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "platform/bridge/FlatJson.h"
#include "platform/desktop/DesktopNativeSettings.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class PreferencesStore;
}

// A local store for tests and play on the desktop: prices from store.json, payments approved, declined
// or cancelled by a setting, and a ledger of every purchase, kept in the preferences store, that the
// consume and purchase-history requests answer from. Requests run on the native side's thread; the
// ledger is handed to the main thread to be kept.
//
// store.json: {"currency": "USD", "products": [{"shopId": 10003, "productId": "com.zentiplay.10003",
// "price": "2.99", "priceText": "Test $2.99"}, ...]}. A price reply maps each asked shop id the store
// sells to its price text; a history reply maps each purchase's time to its shop id, consumed or not.
class TestStore {
public:
    static constexpr std::string_view kLedgerKey = "Platform.TestStore.Ledger";

    struct Product {
        int shopId = 0;
        std::string productId;
        // The amount paid, as the payment reply's "localPrice".
        std::string price;
        // What the shop shows.
        std::string priceText;
    };
    struct Purchase {
        std::string orderId;
        std::string productId;
        int shopId = 0;
        // Milliseconds since 1970, unique within the ledger.
        std::int64_t purchaseTime = 0;
        bool consumed = false;
    };

    // Main thread: reads the catalog file and the ledger kept in the store.
    TestStore(const std::filesystem::path& catalogFile, host::PreferencesStore& preferences,
              StoreOutcome outcome, int channel);
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // Main thread, before each request: joins the event system once it is there, so that the ledger's
    // changes can be handed to the main thread.
    void Attach();

    // The replies, each a JSON text; a consume needs none. Any thread.
    std::string Pay(const FlatJson& request);
    void Consume(const FlatJson& request);
    std::string Prices(const FlatJson& request) const;
    std::string History() const;

    StoreOutcome Outcome() const { return m_Outcome; }
    const std::string& Currency() const { return m_Currency; }
    const std::vector<Product>& Products() const { return m_Products; }
    std::vector<Purchase> Ledger() const;

private:
    const Product* FindProduct(std::string_view productId) const;
    // The ledger's JSON text; the caller holds the lock.
    std::string LedgerText() const;
    void LoadLedger(const std::string& text);
    void Keep(std::string text);
    void OnLedgerChanged(ObjectRef sender, const GameEventArgs& e);

    host::PreferencesStore& m_Preferences;
    StoreOutcome m_Outcome;
    int m_Channel;
    std::string m_Currency = "USD";
    std::vector<Product> m_Products;
    mutable std::mutex m_LedgerLock;
    std::vector<Purchase> m_Ledger;
    std::atomic<bool> m_Subscribed{false};
};

} // namespace brumbix
