/*
 * Tracks payments from Begin until a matching reply or a timeout, whichever comes first. Both ends
 * meet in Finish, which takes the order off the list before running its callback, so a late or
 * repeated reply finds nothing to match. Order ids in the list are unique because Begin refuses
 * one that already waits. Timers are used only while the game's timer module exists; without it an
 * order waits with no time limit.
 */
#include "platform/sdk/PaymentGuard.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LocalReply.h"
#include "platform/bridge/LogMask.h"

namespace brumbix {
namespace {

// The "msg_id" that marks a payment reply; the local timeout reply carries it too.
constexpr int kPayKind = 500;

bool TimersReady() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Timer);
}

} // namespace

PaymentGuard::~PaymentGuard() {
    if (TimersReady()) {
        // The timer callbacks hold this, so they must be gone before the object is.
        GameEntry::Timer().RemoveByOwner(this);
    }
}

bool PaymentGuard::Begin(const std::string& cpOrderId, const std::string& productId,
                         PlatformCallbackWithString callback) {
    if (cpOrderId.empty() || productId.empty() || IsPending(cpOrderId)) {
        return false;
    }
    // A timerId of 0 means no timer is set, and Finish then has none to remove.
    Pending pending{cpOrderId, productId, std::move(callback), 0};
    if (TimersReady()) {
        pending.timerId =
            GameEntry::Timer().AddTimer(this, kReplyTimeoutMs, [this, cpOrderId] { OnTimeout(cpOrderId); });
    }
    m_Pending.push_back(std::move(pending));
    return true;
}

bool PaymentGuard::IsPending(std::string_view cpOrderId) const {
    for (const Pending& p : m_Pending) {
        if (p.cpOrderId == cpOrderId) {
            return true;
        }
    }
    return false;
}

void PaymentGuard::OnReply(const std::string& reply) {
    const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
    if (!parsed) {
        GameEntry::Logger().Error("Payment reply ignored: {0}", LogMask::Reply(reply));
        return;
    }
    // A reply with no "msg_id" is refused here too, since an empty optional differs from 500.
    if (parsed->FindInt("msg_id") != kPayKind) {
        GameEntry::Logger().Warning("Payment reply ignored, not a payment: {0}", LogMask::Reply(reply));
        return;
    }
    const std::string* orderId = parsed->Find("cpOrderId");
    // An index equal to the list size stands for "not found".
    std::size_t index = m_Pending.size();
    for (std::size_t i = 0; orderId != nullptr && i < m_Pending.size(); ++i) {
        if (m_Pending[i].cpOrderId == *orderId) {
            index = i;
        }
    }
    if (index == m_Pending.size()) {
        GameEntry::Logger().Warning("Payment reply ignored, no such order waits: {0}",
                                    orderId != nullptr ? LogMask::Id(*orderId) : std::string("none"));
        return;
    }
    const std::optional<int> code = parsed->FindInt("errorCode");
    // The native side's reply names only the order, which knows its product; a reply that does name a
    // product must name that one.
    const std::string* productId = parsed->Find("productId");
    const bool otherProduct = productId != nullptr && *productId != m_Pending[index].productId;
    // Only a missing or non-numeric code is refused. A non-zero code is a real answer from the
    // store, so it ends the order and reaches the callback.
    if (!code || otherProduct) {
        GameEntry::Logger().Warning("Payment reply ignored, it does not match order {0}: {1}",
                                    LogMask::Id(*orderId), LogMask::Reply(reply));
        return;
    }
    GameEntry::Logger().Info("Payment reply for order {0}: {1}", LogMask::Id(*orderId),
                             LogMask::Reply(reply));
    Finish(index, reply);
}

void PaymentGuard::OnTimeout(const std::string& cpOrderId) {
    for (std::size_t i = 0; i < m_Pending.size(); ++i) {
        if (m_Pending[i].cpOrderId == cpOrderId) {
            GameEntry::Logger().Warning("Payment {0} had no reply within {1} s", LogMask::Id(cpOrderId),
                                        kReplyTimeoutMs / 1000);
            // This timer has just fired, so clearing its id keeps Finish from removing it while
            // its callback is still running.
            m_Pending[i].timerId = 0;
            Finish(i, LocalReply::Make(SDKErrorCode::ErrorCode_Failed, "failed!", std::to_string(m_Channel),
                                       {{"msg_id", std::to_string(kPayKind)}, {"cpOrderId", cpOrderId}}));
            return;
        }
    }
}

void PaymentGuard::Finish(std::size_t index, const std::string& reply) {
    // The entry is moved out and erased first because the callback may start another payment,
    // which changes m_Pending and would make index stale.
    Pending done = std::move(m_Pending[index]);
    m_Pending.erase(m_Pending.begin() + static_cast<std::ptrdiff_t>(index));
    if (done.timerId != 0 && TimersReady()) {
        GameEntry::Timer().Remove(done.timerId);
    }
    LocalReply::Send(done.callback, reply);
}

} // namespace brumbix
