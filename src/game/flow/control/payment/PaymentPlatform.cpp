/*
 * Forwards the payment control's requests to the PlatformManager singleton, fetched anew on each
 * call, and keeps no state. The answer to a payment comes through the callback handed on by Pay.
 */
#include "game/flow/control/payment/PaymentPlatform.h"

#include "game/state/table/ShopTable.h"
#include "platform/facade/PlatformManager.h"

#include <string>

namespace brumbix {

bool PaymentPlatform::IsNetworkAvailable() {
    return PlatformManager::GetInstance().isNetworkAvailable();
}

int PaymentPlatform::Channel() {
    return PlatformManager::GetInstance().GetCurrentChannl();
}

void PaymentPlatform::Pay(SDKPayInfoBase& payInfo, PlatformCallbackWithString callback) {
    PlatformManager::GetInstance().SDKPay(&payInfo, std::move(callback));
}

void PaymentPlatform::Consume(const std::string& cpOrderId) {
    PlatformManager::GetInstance().SDKConsumeProduct(cpOrderId);
}

// One payment makes two reports: the Shop row's id as text, then the price with its currency and
// attribution order id.
void PaymentPlatform::ReportPaid(const Tab_Shop& row, float price, const std::string& currency,
                                 const std::string& adjustOrderId) {
    PlatformManager& platform = PlatformManager::GetInstance();
    platform.LogEventPay(std::to_string(row.Id()));
    platform.LogEventIapSuccess(price, currency, adjustOrderId);
}

} // namespace brumbix
