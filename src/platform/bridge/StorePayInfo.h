#pragma once

#include "platform/bridge/SDKInfoBase.h"

#include <string>

namespace brumbix {

// A payment in the Google Play store: the order number and the store's product id.
class GooglePayInfo final : public SDKPayInfoBase {
public:
    GooglePayInfo();

    // Starts from an empty map, so that a second call writes no repeated keys.
    std::string ToJsonString() override;

    void setCpOrderId(std::string id) { cpOrderId = std::move(id); }
    const std::string& getCpOrderId() const { return cpOrderId; }
    void setProductId(std::string id) { productId = std::move(id); }
    const std::string& getProductId() const { return productId; }

private:
    std::string cpOrderId;
    std::string productId;
};

// A payment in the App Store.
class AppleStorePayInfo final : public SDKPayInfoBase {
public:
    AppleStorePayInfo();

    std::string ToJsonString() override;

    void setCpOrderId(std::string id) { cpOrderId = std::move(id); }
    const std::string& getCpOrderId() const { return cpOrderId; }
    void setProductId(std::string id) { productId = std::move(id); }
    const std::string& getProductId() const { return productId; }

private:
    std::string cpOrderId;
    std::string productId;
};

} // namespace brumbix
