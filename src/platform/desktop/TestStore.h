#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "platform/bridge/FlatJson.h"
#include "platform/desktop/DesktopNativeSettings.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class PreferencesStore;
class World;
} // namespace host

class TestStoreSheet;

// A local store for tests and play on the desktop: prices from store.json, payments approved, declined
// or cancelled by a setting, and a ledger of every purchase, kept in the preferences store, that the
// consume and purchase-history requests answer from. Asked to (in a window without a fixed answer) it shows
// its sheet for each payment and answers as the player chooses. Requests run on the native side's thread; the
// ledger is handed to the main thread to be kept.
//
// store.json: {"currency": "USD", "products": [{"shopId": 10003, "productId": "com.zentiplay.10003",
// "title": "No ads, 300 diamonds", "price": "2.99", "priceText": "Test $2.99"}, ...]}. A price reply maps
// each asked shop id the store sells to its price text; a history reply maps each purchase's time to its shop
// id, consumed or not.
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
        // What the store's sheet calls it.
        std::string title;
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
    // `world` holds the sheet of an Ask store.
    TestStore(const std::filesystem::path& catalogFile, host::PreferencesStore& preferences,
              StoreOutcome outcome, int channel, host::World* world = nullptr);
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // Main thread, before each request: joins the event system once it is there, so that the ledger's
    // changes can be handed to the main thread.
    void Attach();

    // The replies, each a JSON text; a consume needs none. Any thread.
    std::string Pay(const FlatJson& request);
    // An Ask store's payment: the sheet asks on the main thread, then `send` gets the reply there. Any
    // thread.
    void Ask(const FlatJson& request, std::function<void(std::string reply)> send);
    void Consume(const FlatJson& request);
    std::string Prices(const FlatJson& request) const;
    std::string History() const;

    StoreOutcome Outcome() const { return m_Outcome; }
    const std::string& Currency() const { return m_Currency; }
    const std::vector<Product>& Products() const { return m_Products; }
    // The sheet of an Ask store; null otherwise.
    TestStoreSheet* Sheet() const { return m_Sheet.get(); }
    std::vector<Purchase> Ledger() const;

private:
    struct Question {
        FlatJson request;
        std::function<void(std::string)> send;
    };

    std::string PayWith(const FlatJson& request, StoreOutcome outcome);
    // Main thread: shows the sheet for the first question that waits.
    void OnAsk(ObjectRef sender, const GameEventArgs& e);
    void AskNext();
    void Answer(StoreOutcome outcome);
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
    std::unique_ptr<TestStoreSheet> m_Sheet;
    std::mutex m_AskLock;
    std::deque<Question> m_Questions;
    bool m_Asking = false;
};

} // namespace brumbix
