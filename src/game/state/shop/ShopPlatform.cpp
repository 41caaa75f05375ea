/*
 * Forwards the shop's store and configuration requests to the platform manager singleton and holds
 * no state of its own.
 */
#include "game/state/shop/ShopPlatform.h"

#include "platform/facade/PlatformManager.h"
#include "platform/sdk/AppleStoreSDK.h"
#include "platform/sdk/GoogleSDK.h"

namespace brumbix {

void ShopPlatform::QuerySkuDetails() {
    PlatformManager::GetInstance().SDKQuerySkuDetails();
}

bool ShopPlatform::TryGetRemoteConfigValueByLong(std::string_view key, std::int64_t& value) {
    return PlatformManager::GetInstance().TryGetRemoteConfigValueByLong(key, value);
}

std::optional<std::vector<std::string>> ShopPlatform::GetPurchaseHistory() {
    const PlatformSDK* sdk = PlatformManager::GetInstance().GetSDK();
    // A dynamic_cast of a null pointer gives null, so a missing SDK also ends here. The caller can
    // tell nullopt, no history kept, from an empty list, a history without purchases.
    if (dynamic_cast<const GoogleSDK*>(sdk) == nullptr &&
        dynamic_cast<const AppleStoreSDK*>(sdk) == nullptr) {
        return std::nullopt;
    }
    const FlatJson history = sdk->GetPurchaseHistory();
    std::vector<std::string> shopIds;
    for (const auto& [purchaseTime, shopId] : history.Entries()) {
        shopIds.push_back(shopId);
    }
    return shopIds;
}

} // namespace brumbix
