/*
 * Carries a real-money purchase from request to grant. Pay checks the row, the channel and the
 * network, records the order in m_Orders and in the settings, starts a time-out and calls the
 * platform. A reply, the time-out or OnExit then leads to Finish, which takes the order out of the
 * map first, so whichever comes first ends it and the others find nothing. For a paid order the
 * requester's callback runs first, then the commit, the consume on Google and the reports.
 */
#include "game/flow/control/payment/SDKControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/control/payment/PaymentPlatform.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/ShopTable.h"
#include "platform/bridge/EPlatformChannel.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LogMask.h"
#include "platform/bridge/StorePayInfo.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace brumbix {

namespace {

constexpr int kPayKind = 500;
constexpr int kCodeSuccess = 0;
constexpr int kCodeCancel = 3;

// Lets the control run where the timer or UI module is not registered; the order then goes without
// a time-out or an indicator.
bool Has(ModuleSlot slot) {
    return GameEntry::Exists() && GameEntry::HasSlot(slot);
}

std::string GoogleProductId(const Tab_Shop& row) {
    return "com.zentiplay." + std::to_string(row.Id());
}

// Accepts the text only when all of it is a number: "4.99" gives 4.99, while "$4.99", "4,99" and
// "4.99 " give nothing. from_chars ignores the locale, so the decimal sign is always a point.
std::optional<float> ParsePrice(const std::string* text) {
    if (text == nullptr || text->empty()) {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// m_Self points to a shared cell that holds this control's address. The destructor nulls the cell,
// so a callback that still has a lock on it sees that the control is gone.
SDKControl::SDKControl()
    : m_Platform(std::make_unique<PaymentPlatform>()), m_Self(std::make_shared<SDKControl*>(this)) {}

SDKControl::~SDKControl() {
    *m_Self = nullptr;
}

void SDKControl::SetPlatform(std::unique_ptr<IPaymentPlatform> platform) {
    m_Platform = platform ? std::move(platform) : std::make_unique<PaymentPlatform>();
}

void SDKControl::OnEnter() {
    GameEntry::Event().Subscribe(EventID::Recharge, EventHandler::Of<&SDKControl::OnRecharge>(this));
    // Orders saved by an earlier run had no answer in it; one that was paid is in the store's history,
    // from which the shop restores it.
    const std::string saved = GameEntry::Setting().GetString(kPendingKey);
    // With exceptions turned off, empty or broken text parses to a discarded value, which is not
    // an array and so raises no warning.
    const nlohmann::json orders = nlohmann::json::parse(saved, nullptr, false);
    if (orders.is_array() && !orders.empty()) {
        GameEntry::Logger().Warning("{0} payment(s) of an earlier run ended without an answer",
                                    orders.size());
    }
    if (!saved.empty()) {
        GameEntry::Setting().RemoveSetting(kPendingKey);
    }
}

// Unsubscribing comes first, so that no new Recharge event adds an order while the waiting ones
// are being ended.
void SDKControl::OnExit() {
    GameEntry::Event().Unsubscribe(EventID::Recharge, EventHandler::Of<&SDKControl::OnRecharge>(this));
    // Whatever still waits can no longer be answered here.
    while (!m_Orders.empty()) {
        // Finish erases the entry and runs the requester's callback, which may change the map, so
        // the loop takes begin() afresh instead of keeping an iterator.
        Finish(m_Orders.begin()->first, PaymentOutcome::Failed, {});
    }
}

void SDKControl::OnRecharge(ObjectRef sender, const GameEventArgs& e) {
    const auto* data = EventArgsAs<RechargeParam>(EventID::Recharge, e);
    if (data == nullptr) {
        return;
    }
    // The sender is captured so that RechargeSuccess can name who asked. A failed or cancelled
    // payment sends no event on this path.
    Pay(data->Data, [sender](const RechargeParam& request, PaymentOutcome outcome) {
        if (outcome == PaymentOutcome::Paid) {
            // At once, so that the requester's grant is saved before the purchase is consumed.
            GameEntry::Event().FireNow(ObjectRef(nullptr), EventID::RechargeSuccess, sender, request);
        }
    });
}

// The clock value is raised to at least 1, because 0 in a request means that no id was given. Two
// requests within one tick would collide, so the id is counted up until it is free.
std::uint64_t SDKControl::NewOrderId() const {
    std::uint64_t id = static_cast<std::uint64_t>(std::max<std::int64_t>(DateTime::Now().Ticks(), 1));
    while (m_Orders.contains(id)) {
        ++id;
    }
    return id;
}

// The checks up to the network test return false before the order is stored, so on those paths
// `done` is never called and there is nothing to undo.
bool SDKControl::Pay(RechargeParam request, Done done) {
    const Tab_Shop* row = request.shopTable;
    if (row == nullptr || row->Currency() != 1) {
        GameEntry::Logger().Error("A payment needs a real-money Shop row");
        return false;
    }
    const int channel = m_Platform->Channel();
    std::unique_ptr<SDKPayInfoBase> payInfo;
    // A requester's own id is kept unless it is 0 or already waiting; reusing a waiting id would
    // overwrite that order and its callback.
    if (request.orderID == 0 || m_Orders.contains(request.orderID)) {
        request.orderID = NewOrderId();
    }
    const std::string orderText = std::to_string(request.orderID);
    if (channel == static_cast<int>(EPlatformChannel::APPLESTORE)) {
        auto apple = std::make_unique<AppleStorePayInfo>();
        apple->setCpOrderId(orderText);
        apple->setProductId(row->IOSID());
        payInfo = std::move(apple);
    } else if (channel == static_cast<int>(EPlatformChannel::GOOGLE)) {
        auto google = std::make_unique<GooglePayInfo>();
        google->setCpOrderId(orderText);
        google->setProductId(GoogleProductId(*row));
        payInfo = std::move(google);
    } else {
        GameEntry::Logger().Warning("No store on channel {0}; nothing is paid", channel);
        WindowSeams::Get().ShowToast(GameEntry::Table().Language().GetString(kFailedText));
        return false;
    }
    if (!m_Platform->IsNetworkAvailable()) {
        GameEntry::Logger().Info("网络不可用!!!");
        WindowSeams::Get().WarnWithOkOnlyWithoutClose(kNoNetworkTitle, kNoNetworkContent, nullptr);
        return false;
    }
    GameEntry::Logger().Info("网络可用....");
    // The order, its saved copy and its timer are all in place before the platform is called, so
    // even a reply given during that call finds them.
    Order& order = m_Orders[request.orderID];
    order.request = request;
    order.done = std::move(done);
    // Saved before the store hears of it: only a saved order is ever granted.
    SaveOrders();
    if (Has(ModuleSlot::Timer)) {
        const std::uint64_t id = request.orderID;
        // The timer captures the id and looks the order up again, since a reference to the entry
        // would dangle once the order has ended.
        order.timerId = GameEntry::Timer().AddTimer(this, kReplyTimeoutMs, [this, id] {
            if (auto found = m_Orders.find(id); found != m_Orders.end()) {
                // Zero marks the timer as spent, so Finish does not try to remove it from inside
                // its own callback.
                found->second.timerId = 0;
                GameEntry::Logger().Warning("Payment {0} had no answer in time",
                                            LogMask::Id(std::to_string(id)));
                Finish(id, PaymentOutcome::Failed, {});
            }
        });
    }
    if (Has(ModuleSlot::UI)) {
        GameEntry::UI().OpenLoading();
    }
    const std::weak_ptr<SDKControl*> self = m_Self;
    const std::uint64_t id = request.orderID;
    // The reply text alone does not choose the order: the id captured here does, and OnPayReply
    // then compares it with the id named in the reply.
    m_Platform->Pay(*payInfo, [self, id](const std::string& reply) {
        if (const auto alive = self.lock(); alive && *alive != nullptr) {
            (*alive)->OnPayReply(id, reply);
        }
    });
    return true;
}

// A second reply, or one after the time-out, stops at the first check because Finish has already
// erased the order.
void SDKControl::OnPayReply(std::uint64_t orderId, const std::string& reply) {
    GameEntry::Logger().Info("PayCallback:" + LogMask::Reply(reply));
    if (!m_Orders.contains(orderId)) {
        GameEntry::Logger().Warning("Payment reply ignored: its order does not wait ({0})",
                                    LogMask::Reply(reply));
        return;
    }
    if (!IsSaved(orderId)) {
        GameEntry::Logger().Error("Payment order is not in the saved list; nothing is granted");
        Finish(orderId, PaymentOutcome::Failed, reply);
        return;
    }
    const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
    // A reply that cannot be parsed, or lacks a field, gets -1, which matches neither success nor
    // cancel and so ends as Failed.
    const int code = parsed ? parsed->FindInt("errorCode").value_or(-1) : -1;
    const int kind = parsed ? parsed->FindInt("msg_id").value_or(-1) : -1;
    const std::string* echoed = parsed ? parsed->Find("cpOrderId") : nullptr;
    GameEntry::Logger().Info("最终的msgID:{0}", kind);
    // A success must be a payment reply naming this order; anything less ends it as a failure.
    const bool paid =
        code == kCodeSuccess && kind == kPayKind && echoed != nullptr && *echoed == std::to_string(orderId);
    if (paid) {
        GameEntry::Logger().Info("支付成功！！");
        Finish(orderId, PaymentOutcome::Paid, reply);
        return;
    }
    GameEntry::Logger().Error("支付失败！！");
    // Cancelled is kept apart from Failed because Finish shows the failure toast for Failed alone.
    Finish(orderId, code == kCodeCancel ? PaymentOutcome::Cancelled : PaymentOutcome::Failed, reply);
}

void SDKControl::Finish(std::uint64_t orderId, PaymentOutcome outcome, const std::string& reply) {
    const auto found = m_Orders.find(orderId);
    if (found == m_Orders.end()) {
        return;
    }
    // The order is moved out and erased before its callback runs, so the callback may start
    // another payment, and a repeated Finish for this id returns early.
    Order order = std::move(found->second);
    m_Orders.erase(found);
    if (order.timerId != 0 && Has(ModuleSlot::Timer)) {
        GameEntry::Timer().Remove(order.timerId);
    }
    if (Has(ModuleSlot::UI)) {
        GameEntry::UI().CloseLoading();
    }
    if (outcome == PaymentOutcome::Failed) {
        WindowSeams::Get().ShowToast(GameEntry::Table().Language().GetString(kFailedText));
    }
    if (order.done) {
        order.done(order.request, outcome);
    }
    // The grant is written first; the order leaves the saved list in the same commit.
    SaveOrders();
    if (outcome == PaymentOutcome::Paid) {
        // SaveOrders calls Save itself only while other orders wait. This call commits the grant
        // when the last order has gone, and it must come before Consume: a purchase consumed
        // without a saved grant would be lost to the player.
        GameEntry::Setting().Save();
        if (m_Platform->Channel() == static_cast<int>(EPlatformChannel::GOOGLE)) {
            m_Platform->Consume(std::to_string(orderId));
        }
        ReportPaid(order.request, reply);
    }
}

void SDKControl::ReportPaid(const RechargeParam& request, const std::string& reply) {
    const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
    const std::string* priceText = parsed ? parsed->Find("localPrice") : nullptr;
    const std::string* currency = parsed ? parsed->Find("localCurrency") : nullptr;
    const std::optional<float> price = ParsePrice(priceText);
    // Price and currency are used as a pair. If either is missing or unreadable, the row's own
    // Count is reported in USD, so a local amount is never joined to the wrong currency.
    if (price && currency != nullptr && !currency->empty()) {
        m_Platform->ReportPaid(*request.shopTable, *price, *currency, request.adjustOrderID);
    } else {
        m_Platform->ReportPaid(*request.shopTable, request.shopTable->Count(), "USD", request.adjustOrderID);
    }
}

// Reads the settings, not m_Orders, so it confirms that the order was really recorded. Unreadable
// or missing data counts as not saved.
bool SDKControl::IsSaved(std::uint64_t orderId) const {
    const nlohmann::json orders =
        nlohmann::json::parse(GameEntry::Setting().GetString(kPendingKey), nullptr, false);
    if (!orders.is_array()) {
        return false;
    }
    for (const nlohmann::json& order : orders) {
        if (order.is_object() && order.value("orderId", std::string()) == std::to_string(orderId)) {
            return true;
        }
    }
    return false;
}

// Rewrites the whole list from m_Orders, so an order leaves the saved list simply by being erased
// from the map before this call. Ids are written as text, the form IsSaved compares.
void SDKControl::SaveOrders() {
    if (m_Orders.empty()) {
        GameEntry::Setting().RemoveSetting(kPendingKey);
        return;
    }
    nlohmann::json orders = nlohmann::json::array();
    for (const auto& [id, order] : m_Orders) {
        orders.push_back({{"orderId", std::to_string(id)}, {"shopId", order.request.shopTable->Id()}});
    }
    GameEntry::Setting().SetString(kPendingKey, orders.dump());
    GameEntry::Setting().Save();
}

} // namespace brumbix
