#pragma once

#include "platform/bridge/FlatJson.h"
#include "platform/sdk/PaymentGuard.h"
#include "platform/sdk/PlatformSDK.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The Google Play channel: logs in locally, pays, asks prices and the purchase history, consumes
// purchases, and keeps the price and history tables that the shop screens read.
class GoogleSDK final : public PlatformSDK {
public:
    explicit GoogleSDK(INativePlatformManager* platformMgr);

    void SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) override;
    void SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo) override;
    // Only a GooglePayInfo with an order id and a product id, and not already waiting, is sent.
    void SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo) override;
    void SDKQuerySkuDetails() override;
    void SDKConsumeProduct(const std::string& parameter) override;
    void SDKComment() override;

    void SDKQuerySkuDetails(const std::vector<int>& productIds, PlatformCallbackWithString callback);
    void SDKQueryPurchaseHistory(PlatformCallbackWithString callback);

    // The reply readers.
    void SDKInitCallback(const std::string& result);
    void QuerySkuCallback(const std::string& result);
    void QueryPurchaseHistoryCallback(const std::string& result);

    // Shop id (decimal text) to localized price text, in the order first stored. Safe from any thread.
    std::optional<std::string> GetSkuPrice(std::string_view shopId) const override;
    FlatJson GetSkuLists() const;
    // Purchase time to shop id.
    FlatJson GetPurchaseHistory() const override;
    bool IsInited() const { return isInited; }
    const PaymentGuard& Payments() const { return m_Payments; }

private:
    // Stores every key but the reply's own into the table when "errorCode" is 0, then logs the table.
    void StoreReply(const std::string& result, FlatJson& table, std::string_view entryFormat);

    mutable std::mutex m_TablesLock;
    FlatJson skuLists;
    FlatJson purchaseHistoryDict;
    bool isInited = false;
    PlatformCallbackWithString initCallback;
    PaymentGuard m_Payments;
};

} // namespace brumbix
