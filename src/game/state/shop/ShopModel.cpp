/*
 * Records shop purchases, limits how often a row can be bought, restores purchases and times the
 * interstitial adverts. The purchase records are the source of truth: the counters in m_BuyCounts
 * are derived from them and rebuilt after a load or a restore. Those counters then decide whether
 * a row can be bought, what goes into a backup, what the store history can restore and whether
 * adverts stop. The adverts run as a chain of one-shot timers, each starting the next.
 */
#include "game/state/shop/ShopModel.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/item/ExtendsBasetype.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/account/AccountModel.h"
#include "game/state/config/DefaultConfig.h"
#include "game/state/event/EventID.h"
#include "game/state/item/EItemSource.h"
#include "game/state/shop/ShopPlatform.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/ShopTable.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, ShopModel);

namespace {

constexpr std::int32_t kFirstDaySecondsDefine = 32;
constexpr std::int32_t kLaterDaysSecondsDefine = 33;

} // namespace

ShopModel::ShopModel() : m_Platform(std::make_unique<ShopPlatform>()) {}
ShopModel::~ShopModel() = default;

void ShopModel::OnInitData(std::string_view jsonStr) {
    ModelBaseULong<ShopData>::OnInitData(jsonStr);
    // The reward lists and counters are ready before the advert timer starts, since its callback
    // consults the counters.
    m_RewardLists = GameEntry::Table().Shop().GetRewardItems();
    RecountBuyTimes();
    if (m_Platform) {
        m_Platform->QuerySkuDetails();
    }
    PlayAD();
}

void ShopModel::OnDeInit() {
    // The timer callback captures this, so it is removed before any state goes.
    GameEntry::Timer().RemoveByOwner(ObjectRef(this));
    m_HasInterstitialTimer = false;
    m_RewardLists.clear();
    m_BuyCounts.clear();
    ModelBaseULong<ShopData>::OnDeInit();
}

// Hands the goods back to the caller and grants nothing itself. An unknown row yields an empty
// list, yet the purchase is still recorded.
ShopData* ShopModel::Buy(std::uint64_t uid, std::int32_t shopId, ItemList& goods) {
    goods.clear();
    if (const ItemList* rewards = GetItemInfos(shopId)) {
        for (const Pooled<ItemInfo>& item : *rewards) {
            // Items are copied so that the caller owns its list and the model's reward list stays
            // intact for the next purchase.
            Pooled<ItemInfo> copy = AcquirePooled<ItemInfo>();
            copy->Init(item->ItemId(), item->ItemCount());
            goods.push_back(std::move(copy));
        }
    }
    const Pooled<ShopData> purchase = AcquirePooled<ShopData>();
    purchase->SetId(uid);
    purchase->Init(shopId, DateTime::Now());
    GameEntry::Model().UpdateModelData(ModuleType(), Utility::JsonUtils::ToJson(purchase->ToJsonData()));
    // The purchase went in as JSON, so the stored record is looked up again; the pooled one is
    // just a carrier. Null means no record is held under that id.
    ShopData* record = Get(uid);
    if (record != nullptr) {
        AddBuyTimes(*record);
    }
    return record;
}

// The pointer leads into m_RewardLists, so it must not be kept across a reload or OnDeInit.
const ItemList* ShopModel::GetItemInfos(std::int32_t shopId) const {
    const auto it = m_RewardLists.find(shopId);
    return it != m_RewardLists.end() ? &it->second : nullptr;
}

bool ShopModel::HasBuyTimes(std::int32_t shopId) const {
    const auto count = m_BuyCounts.find(shopId);
    // No counter means nothing limited has been counted for this row, which covers rows with a
    // limit of 0: they are never counted.
    if (count == m_BuyCounts.end()) {
        return true;
    }
    const Tab_Shop* row = GameEntry::Table().Shop().Item(shopId);
    const std::int64_t limit = row != nullptr ? row->CanBuyMultiples() : 0;
    // Daily limits and their counts are negative, so sizes are compared: a limit of -3 with a
    // count of -2 leaves one purchase. Widening to 64 bits keeps the absolute value of the
    // smallest 32-bit number in range.
    return std::llabs(count->second) < std::llabs(limit);
}

// The sign of the limit selects the rule: above zero it counts purchases of all time upwards,
// below zero it counts today's purchases downwards, and zero means no counting.
void ShopModel::AddBuyTimes(const ShopData& record) {
    const Shop_TableLoader& shop = GameEntry::Table().Shop();
    if (!shop.Contains(record.tableId())) {
        return;
    }
    const std::int32_t limit = shop.Item(record.tableId())->CanBuyMultiples();
    if (limit == 0) {
        return;
    }
    // This creates the entry even when an older daily purchase then adds nothing. A key in
    // m_BuyCounts therefore means that a limited row was bought at some time, not that its count
    // differs from 0.
    std::int32_t& count = m_BuyCounts[record.tableId()];
    if (limit > 0) {
        count = count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
    } else if (record.buyTime() > DateTime::Now().Date()) {
        count = count > std::numeric_limits<std::int32_t>::min() ? count - 1 : count;
    }
}

void ShopModel::RecountBuyTimes() {
    m_BuyCounts.clear();
    for (const ShopData* record : GetAll()) {
        AddBuyTimes(*record);
    }
}

std::vector<std::int32_t> ShopModel::GetIdsCanRestore() {
    std::vector<std::int32_t> ids;
    const std::optional<std::vector<std::string>> history =
        m_Platform ? m_Platform->GetPurchaseHistory() : std::nullopt;
    if (!history) {
        return ids;
    }
    const Shop_TableLoader& shop = GameEntry::Table().Shop();
    LoggerManager& logger = GameEntry::Logger();
    for (const std::string& value : *history) {
        logger.Info("purchaseHistoryDict : " + value);
        std::int32_t id = 0;
        try {
            id = ExtendsBasetype::ToInt32(value);
        } catch (const std::exception&) {
            // A store entry that names no row is nothing to restore.
            continue;
        }
        // Only rows with a lifetime limit and no local purchase can be restored, each once.
        // Contains is tested before Item is dereferenced. A history of 5, 5 and abc gives just 5,
        // if that row qualifies.
        if (id == 0 || m_BuyCounts.contains(id) || !shop.Contains(id) ||
            shop.Item(id)->CanBuyMultiples() <= 0 || std::find(ids.begin(), ids.end(), id) != ids.end()) {
            continue;
        }
        ids.push_back(id);
        logger.Info("GetIdsCanRestore : " + std::to_string(id));
    }
    return ids;
}

std::string ShopModel::GetBackup(EBackupType eType) {
    (void)eType;
    // Each array element is itself a JSON text, the form RestoreFromBackup reads back. Purchases
    // of rows without a limit are left out, so a restore does not grant them again.
    JsonData texts = JsonData::array();
    for (const ShopData* record : GetAll()) {
        if (m_BuyCounts.contains(record->tableId())) {
            texts.push_back(Utility::JsonUtils::ToJson(record->ToJsonData()));
        }
    }
    return Utility::JsonUtils::ToJson(texts);
}

void ShopModel::RestoreFromBackup(std::string_view jsonStr) {
    ModelManager& models = GameEntry::Model();
    std::vector<std::uint64_t> restored;
    for (const std::string& text : Utility::JsonUtils::ToObject<std::vector<std::string>>(jsonStr)) {
        models.UpdateModelData(ModuleType(), text);
        restored.push_back(ExtendJsonData::GetULong(Utility::JsonUtils::ToJsonObject(text), "Id"));
    }
    // Counting from scratch, instead of adding each restored record, keeps a purchase that was
    // already present from being counted twice.
    RecountBuyTimes();
    EventManager& events = GameEntry::Event();
    for (const std::uint64_t id : restored) {
        const ShopData* record = Get(id);
        const ItemList* goods = record != nullptr ? GetItemInfos(record->tableId()) : nullptr;
        if (goods == nullptr) {
            continue;
        }
        for (const Pooled<ItemInfo>& item : *goods) {
            ItemInfo grant;
            grant.Init(item->ItemId(), item->ItemCount());
            events.Fire(ObjectRef(this), EventID::AddItem, grant, EItemSource::Shop, false);
        }
    }
}

void ShopModel::PlayAD() {
    // 0 stands for not worked out yet. This has to come before the switch is tested, because
    // WorkOutInterval also sets m_InterstitialOn.
    if (m_InterstitialInterval == 0) {
        m_InterstitialInterval = WorkOutInterval();
    }
    if (!m_InterstitialOn) {
        return;
    }
    // One chain per model: a reload does not start a second one beside it.
    if (m_HasInterstitialTimer) {
        GameEntry::Timer().Remove(m_InterstitialTimer);
    }
    m_InterstitialTimer = GameEntry::Timer().AddTimer(ObjectRef(this), m_InterstitialInterval,
                                                      [this]() { OnInterstitialTimer(); });
    m_HasInterstitialTimer = true;
}

void ShopModel::OnInterstitialTimer() {
    // This timer has already fired, so the flag is dropped first; otherwise PlayAD would try to
    // remove it.
    m_HasInterstitialTimer = false;
    // Checked when the timer fires, so a purchase made during the wait still stops this advert and
    // ends the chain.
    if (m_BuyCounts.contains(kNoAdsShopId)) {
        return;
    }
    GameEntry::Event().Fire(ObjectRef(this), EventID::PlayInterstitialAd);
    PlayAD();
}

std::uint32_t ShopModel::WorkOutInterval() {
    std::int64_t value = 0;
    // Adverts are on by default: only an answered value of 0 or less turns them off.
    m_InterstitialOn = !m_Platform ||
                       !m_Platform->TryGetRemoteConfigValueByLong(DefaultConfig::k_chapingad_open, value) ||
                       value > 0;

    DateTime registered = DateTime::Now();
    if (const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
        account != nullptr && account->GetAccountData() != nullptr) {
        registered = account->GetAccountData()->RegisterData();
    }
    // The first day ends at the midnight after registration, not 24 hours later: registering at
    // 18:00 leaves six hours. Without an account the current time stands in, which gives the
    // first-day interval.
    const bool firstDay = DateTime::Now() <= registered.Date().AddDays(1);
    std::int64_t seconds = 0;
    if (!m_Platform ||
        !m_Platform->TryGetRemoteConfigValueByLong(
            firstDay ? DefaultConfig::k_chapingad_day1 : DefaultConfig::k_chapingad_day2, seconds)) {
        seconds =
            GameEntry::Table().Define().GetInt(firstDay ? kFirstDaySecondsDefine : kLaterDaysSecondsDefine);
    }
    // Clamping to 4294967 seconds before multiplying keeps the milliseconds within 32 bits, and
    // negative settings become 0. A setting of 90 gives 90000.
    const std::int64_t milliseconds =
        std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::uint32_t>::max() / 1000) * 1000;
    return static_cast<std::uint32_t>(milliseconds);
}

} // namespace brumbix
