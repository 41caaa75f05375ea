#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// What the shop records ask of the platform: the store's product details, the remote configuration that
// times the interstitial adverts, and the store's purchase history.
class IShopPlatform {
public:
    virtual ~IShopPlatform() = default;
    virtual void QuerySkuDetails() = 0;
    // The key's value; false when the configuration does not answer it.
    virtual bool TryGetRemoteConfigValueByLong(std::string_view key, std::int64_t& value) = 0;
    // The shop row ids (as text) of the store's purchase history; none when the channel has no store.
    virtual std::optional<std::vector<std::string>> GetPurchaseHistory() = 0;
};

} // namespace brumbix
