#pragma once

#include "platform/bridge/FlatJson.h"
#include "platform/sdk/PlatformSDK.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

// The App Store channel: answers init and login itself; its price and history readers fill tables keyed
// by shop id from replies keyed by App Store product id.
class AppleStoreSDK final : public PlatformSDK {
public:
    explicit AppleStoreSDK(INativePlatformManager* platformMgr = nullptr)
        : PlatformSDK(EPlatformChannel::APPLESTORE, platformMgr) {}

    void SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) override;
    void SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo) override;
    void SDKPay(PlatformCallbackWithString, SDKPayInfoBase*) override {}
    void SDKQueryPurchaseHistory() {}

    void QuerySkuCallback(const std::string& result);
    void QueryPurchaseHistoryCallback(const std::string& result);

    std::optional<std::string> GetSkuPrice(std::string_view shopId) const override;
    FlatJson GetSkuLists() const;
    // App Store product id to shop id.
    FlatJson GetPurchaseHistory() const override;

private:
    mutable std::mutex m_TablesLock;
    FlatJson skuLists;
    FlatJson purchaseHistoryDict;
};

} // namespace brumbix
