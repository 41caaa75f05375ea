#pragma once

#include "platform/bridge/PlatformInfoBase.h"

#include <string>

namespace brumbix {

// Consumes a Google Play purchase by its order number.
class GoogleConsumeProductInfo final : public PlatformInfoBase {
public:
    GoogleConsumeProductInfo();
    std::string ToJsonString() override;

    void setCpOrderId(std::string id) { cpOrderId = std::move(id); }
    const std::string& getCpOrderId() const { return cpOrderId; }

private:
    std::string cpOrderId;
};

// Asks a store for the prices of a list of shop ids ("1,2,3").
class StoreQuerySkuDetailsInfo : public PlatformInfoBase {
public:
    StoreQuerySkuDetailsInfo(int channel);
    std::string ToJsonString() override;

    void setProductIdList(std::string list) { pIdList = std::move(list); }
    const std::string& getProductIdList() const { return pIdList; }

private:
    std::string pIdList;
};

class GoogleQuerySkuDetailsInfo final : public StoreQuerySkuDetailsInfo {
public:
    GoogleQuerySkuDetailsInfo();
};

class AppleStoreQuerySkuDetailsInfo final : public StoreQuerySkuDetailsInfo {
public:
    AppleStoreQuerySkuDetailsInfo();
};

// Asks Google Play for the purchase history; only the base keys.
class GoogleQueryPurchaseHistoryInfo final : public PlatformInfoBase {
public:
    GoogleQueryPurchaseHistoryInfo();
};

// Asks the App Store for the purchase history of the products that are not consumed.
class AppleStoreQueryPurchaseHistoryInfo final : public PlatformInfoBase {
public:
    AppleStoreQueryPurchaseHistoryInfo();
    std::string ToJsonString() override;

    void setNonConsumptionProductId(std::string ids) { nonConsumptionProductId = std::move(ids); }
    const std::string& getNonConsumptionProductId() const { return nonConsumptionProductId; }

private:
    std::string nonConsumptionProductId;
};

} // namespace brumbix
