#pragma once

#include "platform/bridge/PlatformCallbacks.h"

#include <string>

namespace brumbix {

class SDKPayInfoBase;
class Tab_Shop;

// What the payment control asks of the platform facade; tests stand in for it.
class IPaymentPlatform {
public:
    virtual ~IPaymentPlatform() = default;
    virtual bool IsNetworkAvailable() = 0;
    virtual int Channel() = 0;
    virtual void Pay(SDKPayInfoBase& payInfo, PlatformCallbackWithString callback) = 0;
    virtual void Consume(const std::string& cpOrderId) = 0;
    // The payment's analytics and attribution reports.
    virtual void ReportPaid(const Tab_Shop& row, float price, const std::string& currency,
                            const std::string& adjustOrderId) = 0;
};

} // namespace brumbix
