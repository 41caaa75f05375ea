/*
 * Answers payment, consume, price and history requests from a catalog read once and a ledger of
 * purchases. A payment reaches PayWith either straight from Pay, or through Ask, which queues a
 * question and fires an event; AskNext then shows the sheet, and Answer pays and moves on to the
 * next question. Each change to the ledger is made under m_LedgerLock, turned into text there, and
 * passed by Keep through an event to OnLedgerChanged, which writes the preferences. m_AskLock
 * guards the questions and m_Asking. Attach must have subscribed before either event is fired.
 */
#include "platform/desktop/TestStore.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"
#include "host/PreferencesStore.h"
#include "platform/bridge/LocalReply.h"
#include "platform/bridge/LogMask.h"
#include "platform/desktop/DesktopEvent.h"
#include "platform/desktop/TestStoreSheet.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

namespace brumbix {
namespace {

bool EventsReady() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Event);
}

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ThreadLog(bool error, const std::string& text) {
    // Falls back to the console while the logger module does not exist.
    if (GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Logger)) {
        error ? GameEntry::Logger().ThreadError(text, "") : GameEntry::Logger().ThreadInfo(text, "");
    } else {
        host::ConsolePrint(error ? host::ConsoleLevel::Error : host::ConsoleLevel::Plain, text);
    }
}

std::string Text(const nlohmann::json& object, const char* key) {
    // A missing key and a value that is not a string both give an empty string, so callers need
    // just one check.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

TestStore::TestStore(const std::filesystem::path& catalogFile, host::PreferencesStore& preferences,
                     StoreOutcome outcome, int channel, host::World* world)
    : m_Preferences(preferences), m_Outcome(outcome), m_Channel(channel) {
    if (m_Outcome == StoreOutcome::Ask) {
        if (world != nullptr) {
            m_Sheet = std::make_unique<TestStoreSheet>(*world);
        } else {
            // Without a world there is no sheet to ask with, so payments are approved instead of
            // waiting for an answer.
            m_Outcome = StoreOutcome::Approve;
        }
    }
    std::ifstream in(catalogFile, std::ios::binary);
    // Parsing does not throw: broken JSON gives a discarded value and an unopened file gives null.
    // Neither is an object, so both end in the error below.
    const nlohmann::json catalog = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!catalog.is_object()) {
        host::ConsolePrint(host::ConsoleLevel::Error, "Test store: cannot read " + catalogFile.string());
    } else {
        if (const std::string currency = Text(catalog, "currency"); !currency.empty()) {
            m_Currency = currency;
        }
        for (const nlohmann::json& row : catalog.value("products", nlohmann::json::array())) {
            // A row without a whole-number shopId is skipped, and the rest of the catalog still
            // loads.
            if (!row.is_object() || !row.contains("shopId") || !row["shopId"].is_number_integer()) {
                continue;
            }
            Product product{row["shopId"].get<int>(), Text(row, "productId"), Text(row, "price"),
                            Text(row, "priceText"), Text(row, "title")};
            // A product needs its id and price to be sold. The title and the price text may be
            // empty, since the sheet falls back to the id and the price.
            if (!product.productId.empty() && !product.price.empty()) {
                m_Products.push_back(std::move(product));
            }
        }
    }
    // Needs no lock: the events are not joined yet and no other thread has the store.
    LoadLedger(m_Preferences.GetString(kLedgerKey));
    Attach();
}

void TestStore::Attach() {
    // Can be called before each request: once subscribed, it does nothing.
    if (!m_Subscribed && EventsReady()) {
        GameEntry::Event().Subscribe(DesktopEvent::StoreLedgerChanged,
                                     EventHandler::Of<&TestStore::OnLedgerChanged>(this));
        GameEntry::Event().Subscribe(DesktopEvent::StoreAsk, EventHandler::Of<&TestStore::OnAsk>(this));
        // Set last, because Ask and Keep may test it on another thread and must not fire before
        // both handlers are in place.
        m_Subscribed = true;
    }
}

TestStore::~TestStore() {
    // The handlers point at this object, so they must be gone before it is.
    if (m_Subscribed && EventsReady()) {
        GameEntry::Event().UnsubscribeOwner(this);
    }
}

// The pointer stays valid, and needs no lock, because the catalog is not changed after the
// constructor. With duplicate ids the first row wins.
const TestStore::Product* TestStore::FindProduct(std::string_view productId) const {
    for (const Product& p : m_Products) {
        if (p.productId == productId) {
            return &p;
        }
    }
    return nullptr;
}

std::string TestStore::Pay(const FlatJson& request) {
    // This path has to answer at once and cannot wait for the sheet, so an Ask store cancels here.
    return PayWith(request, m_Outcome == StoreOutcome::Ask ? StoreOutcome::Cancel : m_Outcome);
}

void TestStore::Ask(const FlatJson& request, std::function<void(std::string)> send) {
    {
        std::lock_guard lock(m_AskLock);
        // Queued before the event is fired, so that the handler finds the question.
        m_Questions.push_back({request, std::move(send)});
    }
    if (m_Subscribed && EventsReady()) {
        GameEntry::Event().Fire(this, DesktopEvent::StoreAsk);
    }
}

void TestStore::OnAsk(ObjectRef sender, const GameEventArgs&) {
    // Ignores the same event fired by another store.
    if (sender == ObjectRef(this)) {
        AskNext();
    }
}

void TestStore::AskNext() {
    FlatJson request;
    {
        std::lock_guard lock(m_AskLock);
        // One question is on the sheet at a time. m_Asking is claimed under the lock, and the
        // question stays at the front of the queue until Answer takes it.
        if (m_Asking || m_Questions.empty() || m_Sheet == nullptr) {
            return;
        }
        m_Asking = true;
        // Copied so that the sheet is shown without holding the lock.
        request = m_Questions.front().request;
    }
    const std::string* productId = request.Find("productId");
    const Product* product = productId != nullptr ? FindProduct(*productId) : nullptr;
    // The outcome passed on has no effect here: PayWith refuses an empty or unknown product before
    // it looks at the outcome.
    if (product == nullptr) {
        // Nothing to show: the payment fails as it would without the sheet.
        Answer(StoreOutcome::Approve);
        return;
    }
    m_Sheet->Show(
        product->title.empty() ? product->productId : product->title,
        product->priceText.empty() ? product->price : product->priceText,
        [this] { Answer(StoreOutcome::Approve); }, [this] { Answer(StoreOutcome::Cancel); });
}

void TestStore::Answer(StoreOutcome outcome) {
    Question question;
    {
        std::lock_guard lock(m_AskLock);
        if (m_Questions.empty()) {
            m_Asking = false;
            return;
        }
        question = std::move(m_Questions.front());
        m_Questions.pop_front();
        // Cleared before the reply is sent, so a new question that arrives during it can be shown.
        m_Asking = false;
    }
    // Runs outside m_AskLock, which is not recursive: a callback that calls Ask again would
    // otherwise lock it twice.
    if (question.send) {
        question.send(PayWith(question.request, outcome));
    }
    AskNext();
}

std::string TestStore::PayWith(const FlatJson& request, StoreOutcome outcome) {
    const std::string orderId =
        request.Find("cpOrderId") != nullptr ? *request.Find("cpOrderId") : std::string();
    const std::string productId =
        request.Find("productId") != nullptr ? *request.Find("productId") : std::string();
    const std::string channel = std::to_string(m_Channel);
    // For the replies without a purchase; they carry both ids back so the caller can match them to
    // its order.
    const auto reply = [&](SDKErrorCode code, std::string_view message) {
        return LocalReply::Make(code, message, channel,
                                {{"msg_id", "500"}, {"cpOrderId", orderId}, {"productId", productId}});
    };
    if (orderId.empty() || productId.empty()) {
        return reply(SDKErrorCode::ErrorCode_ErrorParam, "Error param!");
    }
    const Product* product = FindProduct(productId);
    if (product == nullptr) {
        ThreadLog(true, "Test store: no product " + productId);
        return reply(SDKErrorCode::ErrorCode_Failed, "test store: no such product");
    }
    // Declined and cancelled payments return before the ledger is touched, so the same order id
    // can be tried again.
    if (outcome == StoreOutcome::Decline) {
        return reply(SDKErrorCode::ErrorCode_Failed, "test store: payment declined");
    }
    if (outcome == StoreOutcome::Cancel) {
        return reply(SDKErrorCode::ErrorCode_Cancel, "test store: payment cancelled");
    }
    std::string ledger;
    {
        std::lock_guard lock(m_LedgerLock);
        // An order id can be paid once; a repeat is refused whether or not the first purchase was
        // consumed.
        const bool known = std::any_of(m_Ledger.begin(), m_Ledger.end(),
                                       [&](const Purchase& p) { return p.orderId == orderId; });
        if (known) {
            ThreadLog(true, "Test store: order " + LogMask::Id(orderId) + " was paid before");
            return reply(SDKErrorCode::ErrorCode_ErrorParam, "Error param!");
        }
        // Keeps the times unique, since History uses them as keys. If the clock reads 1000 and the
        // ledger already holds 1000, the new purchase gets 1001; the same happens if the clock was
        // set back to 900.
        std::int64_t time = NowMilliseconds();
        for (const Purchase& p : m_Ledger) {
            time = std::max(time, p.purchaseTime + 1);
        }
        m_Ledger.push_back({orderId, productId, product->shopId, time, false});
        // The text is taken under the lock to match this change, but Keep is called after it is
        // released, so event code does not run while the ledger is locked.
        ledger = LedgerText();
    }
    Keep(std::move(ledger));
    ThreadLog(false, "Test store: order " + LogMask::Id(orderId) + " paid for shop row " +
                         std::to_string(product->shopId));
    return LocalReply::Make(SDKErrorCode::ErrorCode_Success, "success", channel,
                            {{"msg_id", "500"},
                             {"cpOrderId", orderId},
                             {"productId", productId},
                             {"localPrice", product->price},
                             {"localCurrency", m_Currency}});
}

void TestStore::Consume(const FlatJson& request) {
    const std::string* orderId = request.Find("cpOrderId");
    std::string ledger;
    {
        std::lock_guard lock(m_LedgerLock);
        const auto found = std::find_if(m_Ledger.begin(), m_Ledger.end(), [&](const Purchase& p) {
            // A request without an order id matches nothing and is refused below as not issued
            // here.
            return orderId != nullptr && p.orderId == *orderId;
        });
        // Each purchase can be consumed once; a second try changes nothing and keeps nothing.
        if (found == m_Ledger.end() || found->consumed) {
            ThreadLog(true, "Test store: consume refused, order " +
                                (orderId != nullptr ? LogMask::Id(*orderId) : std::string("none")) +
                                (found == m_Ledger.end() ? " was not issued here" : " is consumed already"));
            return;
        }
        found->consumed = true;
        ledger = LedgerText();
    }
    Keep(std::move(ledger));
}

std::string TestStore::Prices(const FlatJson& request) const {
    FlatJson reply{{"errorCode", "0"}, {"errorMessage", "success"}, {"msg_id", "900"}};
    const std::string* list = request.Find("pIdList");
    std::string_view rest = list != nullptr ? std::string_view(*list) : std::string_view();
    // Walks the comma-separated list. For "10003,10004" the first cut is 5, giving "10003" and
    // leaving "10004"; then no comma is found, the whole rest is the id, and the loop ends.
    while (!rest.empty()) {
        const std::size_t cut = rest.find(',');
        const std::string_view id = rest.substr(0, cut);
        for (const Product& p : m_Products) {
            // Compared as text, so an id with a space or a leading zero finds no product. Ids not
            // sold here are left out of the reply.
            if (std::to_string(p.shopId) == id) {
                reply.Set(id, p.priceText.empty() ? p.price : p.priceText);
            }
        }
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return reply.Write();
}

std::string TestStore::History() const {
    FlatJson reply{{"errorCode", "0"}, {"errorMessage", "success"}, {"msg_id", "1000"}};
    std::lock_guard lock(m_LedgerLock);
    for (const Purchase& p : m_Ledger) {
        // Consumed purchases are listed too.
        reply.Set(std::to_string(p.purchaseTime), std::to_string(p.shopId));
    }
    return reply.Write();
}

std::vector<TestStore::Purchase> TestStore::Ledger() const {
    std::lock_guard lock(m_LedgerLock);
    // A copy made under the lock, so the caller can read it while payments go on.
    return m_Ledger;
}

std::string TestStore::LedgerText() const {
    nlohmann::json purchases = nlohmann::json::array();
    for (const Purchase& p : m_Ledger) {
        // LoadLedger reads these same keys. Change both together, or kept purchases are dropped at
        // the next start.
        purchases.push_back({{"orderId", p.orderId},
                             {"productId", p.productId},
                             {"shopId", p.shopId},
                             {"purchaseTime", p.purchaseTime},
                             {"consumed", p.consumed}});
    }
    return nlohmann::json{{"purchases", purchases}}.dump();
}

void TestStore::LoadLedger(const std::string& text) {
    // Nothing kept yet is a normal start, not an error to print.
    if (text.empty()) {
        return;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("purchases") || !parsed["purchases"].is_array()) {
        host::ConsolePrint(host::ConsoleLevel::Error,
                           "Test store: the kept ledger cannot be read; it starts empty");
        return;
    }
    for (const nlohmann::json& p : parsed["purchases"]) {
        // An entry without an order id or a whole-number shop id and time is dropped, and the
        // others are still read. A missing consumed flag counts as not consumed.
        if (p.is_object() && p.value("shopId", nlohmann::json()).is_number_integer() &&
            p.value("purchaseTime", nlohmann::json()).is_number_integer() && !Text(p, "orderId").empty()) {
            m_Ledger.push_back(
                {Text(p, "orderId"), Text(p, "productId"), p["shopId"].get<int>(),
                 p["purchaseTime"].get<std::int64_t>(),
                 p.contains("consumed") && p["consumed"].is_boolean() && p["consumed"].get<bool>()});
        }
    }
}

// The text is the whole ledger, not the change, so a later write also holds the earlier purchases.
// Without the event system nothing is written and the ledger stays in memory.
void TestStore::Keep(std::string text) {
    if (m_Subscribed && EventsReady()) {
        GameEntry::Event().Fire(this, DesktopEvent::StoreLedgerChanged, std::move(text));
    }
}

void TestStore::OnLedgerChanged(ObjectRef sender, const GameEventArgs& e) {
    const auto* data = dynamic_cast<const EventData<std::string>*>(&e);
    // Another store's ledger must not overwrite this one, and event data of another type gives a
    // null pointer here.
    if (sender == ObjectRef(this) && data != nullptr) {
        m_Preferences.SetString(kLedgerKey, data->Data);
    }
}

} // namespace brumbix
