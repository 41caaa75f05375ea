/*
 * Declares the IPaymentPlatform that SDKControl starts with and returns to when SetPlatform gets
 * null; it has no fields, so replacing an instance loses no payment state.
 */
#pragma once

#include "game/flow/control/payment/IPaymentPlatform.h"

namespace brumbix {

// The payment control's way to the platform facade.
class PaymentPlatform final : public IPaymentPlatform {
public:
    bool IsNetworkAvailable() override;
    int Channel() override;
    void Pay(SDKPayInfoBase& payInfo, PlatformCallbackWithString callback) override;
    void Consume(const std::string& cpOrderId) override;
    void ReportPaid(const Tab_Shop& row, float price, const std::string& currency,
                    const std::string& adjustOrderId) override;
};

} // namespace brumbix
