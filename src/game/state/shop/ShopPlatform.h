#pragma once

#include "game/state/shop/IShopPlatform.h"

namespace brumbix {

// The shop's way to the platform facade: its store SDK and its remote configuration.
class ShopPlatform final : public IShopPlatform {
public:
    void QuerySkuDetails() override;
    bool TryGetRemoteConfigValueByLong(std::string_view key, std::int64_t& value) override;
    // Only the Google and Apple store SDKs keep a purchase history.
    std::optional<std::vector<std::string>> GetPurchaseHistory() override;
};

} // namespace brumbix
