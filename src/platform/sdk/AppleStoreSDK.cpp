/*
 * Answers init and login with locally built replies and turns two kinds of store reply into lookup
 * tables. Each reader first passes its text through SuccessfulReply, then uses the shop rows to
 * translate between App Store product ids and shop ids. Both tables share m_TablesLock; the
 * readers log from a copy taken under it, so no logging of entries happens while the lock is held.
 */
#include "platform/sdk/AppleStoreSDK.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/bridge/LocalReply.h"
#include "platform/bridge/LogMask.h"
#include "platform/device/DeviceUniqueId.h"
#include "platform/sdk/PlatformSDKManager.h"

#include <map>

namespace brumbix {
namespace {

// Gives the parsed reply only when "errorCode" is present and 0. Empty text, text that does not
// parse and a missing code all give nullopt, and the readers then leave their tables as they were.
std::optional<FlatJson> SuccessfulReply(const std::string& result) {
    GameEntry::Logger().Info("返回结果:{0}", LogMask::Reply(result));
    std::optional<FlatJson> reply = result.empty() ? std::nullopt : FlatJson::Parse(result);
    if (reply && reply->FindInt("errorCode") == 0) {
        return reply;
    }
    return std::nullopt;
}

} // namespace

void AppleStoreSDK::SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase*) {
    LocalReply::Send(callback, LocalReply::InitSuccess(m_platformChannel));
}

void AppleStoreSDK::SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase*) {
    // The device id is fetched only when there is a callback to receive it.
    if (callback) {
        callback(LocalReply::LoginSuccess(m_platformChannel, DeviceUniqueId::Get()));
    }
}

void AppleStoreSDK::QuerySkuCallback(const std::string& result) {
    const std::optional<FlatJson> reply = SuccessfulReply(result);
    FlatJson snapshot;
    {
        std::lock_guard lock(m_TablesLock);
        if (reply) {
            // Going through the shop rows drops products the shop does not know. A row with id 12
            // and iosId "gem" turns the entry "gem": "$1" into "12": "$1".
            for (const ShopCatalogRow& row : PlatformSDKManager::GetInstance().ShopRows()) {
                if (const std::string* price = reply->Find(row.iosId)) {
                    skuLists.Set(std::to_string(row.id), *price);
                }
            }
        }
        snapshot = skuLists;
    }
    for (const auto& [key, value] : snapshot.Entries()) {
        GameEntry::Logger().Info("查询到的商品:{0}, 价格:{1}", key, value);
    }
}

void AppleStoreSDK::QueryPurchaseHistoryCallback(const std::string& result) {
    const std::optional<FlatJson> reply = SuccessfulReply(result);
    FlatJson snapshot;
    {
        std::lock_guard lock(m_TablesLock);
        const std::string* owned = reply ? reply->Find("nonConsumptionProductId") : nullptr;
        if (owned != nullptr && !owned->empty()) {
            std::map<std::string, std::string, std::less<>> shopIdOf;
            for (const ShopCatalogRow& row : PlatformSDKManager::GetInstance().ShopRows()) {
                // If two rows share an iosId, the later row's shop id wins.
                shopIdOf[row.iosId] = std::to_string(row.id);
            }
            std::vector<std::string_view> pieces;
            std::string_view rest = *owned;
            // Splits at each semicolon: "a;b" gives "a" and "b", and a trailing semicolon adds an
            // empty last piece. When no semicolon is left, substr takes the whole rest and the
            // loop ends.
            while (true) {
                const std::size_t cut = rest.find(';');
                pieces.push_back(rest.substr(0, cut));
                if (cut == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(cut + 1);
            }
            // Pieces are stored from last to first, so for "a;b" the entry for "b" is set before
            // the one for "a".
            for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
                if (const auto found = shopIdOf.find(*piece); found != shopIdOf.end()) {
                    purchaseHistoryDict.Set(*piece, found->second);
                }
            }
        }
        snapshot = purchaseHistoryDict;
    }
    for (const auto& [key, value] : snapshot.Entries()) {
        GameEntry::Logger().Info("查询到的购买历史，购买时间:{0}, 商品ID:{1}", key, value);
    }
}

std::optional<std::string> AppleStoreSDK::GetSkuPrice(std::string_view shopId) const {
    std::lock_guard lock(m_TablesLock);
    const std::string* price = skuLists.Find(shopId);
    return price != nullptr ? std::optional<std::string>(*price) : std::nullopt;
}

FlatJson AppleStoreSDK::GetSkuLists() const {
    std::lock_guard lock(m_TablesLock);
    return skuLists;
}

FlatJson AppleStoreSDK::GetPurchaseHistory() const {
    std::lock_guard lock(m_TablesLock);
    return purchaseHistoryDict;
}

} // namespace brumbix
