#pragma once

#include "platform/bridge/PlatformCallbacks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The payments of one SDK that wait for the store. A reply is handed to the payment's callback only
// when it is a payment reply for an order that waits, matched by its order id (a product id, where the
// reply carries one, must be the order's), and only once per order; anything else is logged and ignored. An
// order with no such reply within 60 s gets a local failure reply. Main thread only.
class PaymentGuard {
public:
    static constexpr std::uint32_t kReplyTimeoutMs = 60000;

    explicit PaymentGuard(int channel) : m_Channel(channel) {}
    ~PaymentGuard();
    PaymentGuard(const PaymentGuard&) = delete;
    PaymentGuard& operator=(const PaymentGuard&) = delete;

    // False (nothing waits) for an empty order id, one already waiting, or an empty product id.
    bool Begin(const std::string& cpOrderId, const std::string& productId,
               PlatformCallbackWithString callback);
    // The reader of every payment reply of the native side.
    void OnReply(const std::string& reply);

    std::size_t PendingCount() const { return m_Pending.size(); }
    bool IsPending(std::string_view cpOrderId) const;

private:
    struct Pending {
        std::string cpOrderId;
        std::string productId;
        PlatformCallbackWithString callback;
        int timerId = 0;
    };

    void OnTimeout(const std::string& cpOrderId);
    // Removes the order and hands the reply to its callback.
    void Finish(std::size_t index, const std::string& reply);

    int m_Channel;
    std::vector<Pending> m_Pending;
};

} // namespace brumbix
