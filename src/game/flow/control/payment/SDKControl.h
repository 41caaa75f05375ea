#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"
#include "game/flow/control/payment/IPaymentPlatform.h"
#include "game/flow/control/payment/RechargeParam.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brumbix {

class GameEventArgs;

// Real-money purchases. A requester either calls Pay with a completion, or fires Recharge (90017) <a
// RechargeParam> and hears RechargeSuccess (90018) <itself, the request> at once on success. A purchase is
// granted only for an order this game made and saved before it paid, matched by its order id, once; the
// requester's grant runs, and is saved, before the store's purchase is consumed. The loading indicator is
// open while an order waits and closes however it ends; an order without a reply fails after a time-out.
class SDKControl final : public ControlBase {
public:
    using Done = std::function<void(const RechargeParam& request, PaymentOutcome outcome)>;

    static constexpr std::string_view kPendingKey = "Game.Payment.Pending";
    // Past the platform's own 60 s wait, for channels that never answer at all.
    static constexpr std::uint32_t kReplyTimeoutMs = 65000;
    static constexpr std::int32_t kFailedText = 900300;
    static constexpr std::int32_t kNoNetworkTitle = 8;
    static constexpr std::int32_t kNoNetworkContent = 11;

    SDKControl();
    ~SDKControl() override;

    // The requesters' entry: pays for the request's Shop row (orderID 0 takes the local clock's ticks).
    // `done` runs once, on the main thread, unless this answers false (not a real-money row, no network,
    // the store refused at once). With Paid it runs before the purchase is consumed.
    bool Pay(RechargeParam request, Done done);

    void OnRecharge(ObjectRef sender, const GameEventArgs& e);
    // A reply of the native side for one order.
    void OnPayReply(std::uint64_t orderId, const std::string& reply);

    bool IsWaiting(std::uint64_t orderId) const { return m_Orders.contains(orderId); }
    std::size_t WaitingCount() const { return m_Orders.size(); }
    // Not owned by anyone else; null puts the platform facade back.
    void SetPlatform(std::unique_ptr<IPaymentPlatform> platform);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    struct Order {
        RechargeParam request;
        Done done;
        int timerId = 0;
    };

    std::uint64_t NewOrderId() const;
    // Ends the order: removes it here and from the saved list, closes the indicator, then tells the
    // requester.
    void Finish(std::uint64_t orderId, PaymentOutcome outcome, const std::string& reply);
    void ReportPaid(const RechargeParam& request, const std::string& reply);
    bool IsSaved(std::uint64_t orderId) const;
    void SaveOrders();

    std::unique_ptr<IPaymentPlatform> m_Platform;
    std::map<std::uint64_t, Order> m_Orders;
    // The native side's callbacks outlive a replaced control; they hold this weakly.
    std::shared_ptr<SDKControl*> m_Self;
};

} // namespace brumbix
