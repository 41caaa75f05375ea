#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/RecordModel.h"
#include "game/state/shop/IShopPlatform.h"
#include "game/state/shop/ShopData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The shop's purchases (module Shop): one record per purchase, the purchase limits of the Shop rows
// (CanBuyMultiples: 0 unlimited, n > 0 at most n in all, n < 0 at most -n a day), the store purchases that
// can be restored, and the purchases of limited rows kept across a prestige or a reset. It also owns the
// game's interstitial-advert clock, which ends with the model.
class ShopModel final : public ModelBaseULong<ShopData> {
public:
    // Buying this row ends the interstitial adverts.
    static constexpr std::int32_t kNoAdsShopId = 10003;

    ShopModel();
    ~ShopModel() override;

    EModuleType ModuleType() const override { return EModuleType::Shop; }

    // Loads the purchases and counts them against the limits: a daily limit counts only today's, and is
    // recounted only here. Then asks the store for its product details and starts the interstitial clock.
    void OnInitData(std::string_view jsonStr) override;
    void OnDeInit() override;

    // Records a paid purchase and counts it; `goods` receives a new copy of the row's goods (empty for
    // an unknown row), which the caller grants. A uid already stored updates that purchase. Null while
    // the records are not loaded.
    ShopData* Buy(std::uint64_t uid, std::int32_t shopId, ItemList& goods);
    // The row's goods; null for an unknown row.
    const ItemList* GetItemInfos(std::int32_t shopId) const;
    // Whether the row may be bought again.
    bool HasBuyTimes(std::int32_t shopId) const;
    // The limited rows the store's purchase history holds that were not bought here.
    std::vector<std::int32_t> GetIdsCanRestore();

    // The purchases of limited rows, as a JSON array of record texts (the same for a prestige and a
    // reset).
    std::string GetBackup(EBackupType eType) override;
    // Stores the kept purchases again under their old ids and times, counts them and grants their goods
    // again (source Shop, so diamonds come back free).
    void RestoreFromBackup(std::string_view jsonStr) override;

    // Purchases counted against their row's limit; daily counts run negative.
    const std::map<std::int32_t, std::int32_t>& BuyCounts() const { return m_BuyCounts; }
    // The interstitial clock's interval in milliseconds; 0 until first worked out.
    std::uint32_t InterstitialInterval() const { return m_InterstitialInterval; }
    bool InterstitialOn() const { return m_InterstitialOn; }

    // Counts the purchases against the limits again, today's alone for a daily limit: at load and at
    // midnight.
    void RecountBuyTimes();

    // Where the shop reaches the platform; the model owns it.
    void SetPlatform(std::unique_ptr<IShopPlatform> platform) { m_Platform = std::move(platform); }

private:
    void AddBuyTimes(const ShopData& record);
    // Works out the interval once, then arms the next one-shot timer while the clock is on.
    void PlayAD();
    void OnInterstitialTimer();
    std::uint32_t WorkOutInterval();

    std::map<std::int32_t, ItemList> m_RewardLists;
    std::map<std::int32_t, std::int32_t> m_BuyCounts;
    std::uint32_t m_InterstitialInterval = 0;
    bool m_InterstitialOn = false;
    int m_InterstitialTimer = 0;
    bool m_HasInterstitialTimer = false;
    std::unique_ptr<IShopPlatform> m_Platform;
};

} // namespace brumbix
