/*
 * Sends init, payment and store queries to the native manager and reads their replies. A price
 * query leads on to a history query: QuerySkuCallback stores the prices and then asks for past
 * purchases, whose reply fills the second table. Payments pass through m_Payments, which decides
 * whether a request may go out and which reply belongs to it. Both tables are guarded by
 * m_TablesLock, and the getters hand out copies.
 */
#include "platform/sdk/GoogleSDK.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/bridge/LocalReply.h"
#include "platform/bridge/LogMask.h"
#include "platform/bridge/StorePayInfo.h"
#include "platform/bridge/StoreQueryInfo.h"
#include "platform/device/DeviceUniqueId.h"
#include "platform/sdk/PlatformSDKManager.h"

#include <typeinfo>

namespace brumbix {

GoogleSDK::GoogleSDK(INativePlatformManager* platformMgr)
    : PlatformSDK(EPlatformChannel::GOOGLE, platformMgr),
      m_Payments(static_cast<int>(EPlatformChannel::GOOGLE)) {}

void GoogleSDK::SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) {
    // The caller's callback is kept here because the base call gets a lambda instead, which lets
    // SDKInitCallback see the reply as well as pass it on. The lambda holds this, so the object
    // must outlive the request.
    initCallback = std::move(callback);
    PlatformSDK::SDKInit([this](const std::string& result) { SDKInitCallback(result); }, initInfo);
}

void GoogleSDK::SDKInitCallback(const std::string& result) {
    GameEntry::Logger().Info("InitCallback:" + LogMask::Reply(result));
    LocalReply::Send(initCallback, result);
    const std::optional<FlatJson> reply = FlatJson::Parse(result);
    const std::optional<int> code = reply ? reply->FindInt("errorCode") : std::nullopt;
    // An empty optional never equals 0, so a reply that does not parse or has no numeric
    // "errorCode" counts as a failed init.
    if (code == 0) {
        GameEntry::Logger().Info("SDK初始化成功！");
        isInited = true;
    } else {
        GameEntry::Logger().Error("SDK初始化失败！");
        isInited = false;
    }
}

void GoogleSDK::SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase*) {
    LocalReply::Send(callback, LocalReply::LoginSuccess(m_platformChannel, DeviceUniqueId::Get()));
}

void GoogleSDK::SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo) {
    // The typeid test accepts exactly GooglePayInfo, not a class derived from it, and makes the
    // static_cast valid. A null request takes the same error path as a wrong type.
    auto* google = payInfo != nullptr && typeid(*payInfo) == typeid(GooglePayInfo)
                       ? static_cast<GooglePayInfo*>(payInfo)
                       : nullptr;
    if (google == nullptr) {
        GameEntry::Logger().Error("Google支付，参数构造错误！！！");
        ParamError(callback);
        return;
    }
    // Checked before Begin, so that an order which cannot be sent is never left waiting.
    if (m_platformMgr == nullptr) {
        NoPlatfrmMgrError(callback);
        return;
    }
    // The order is registered before the request goes out, so a reply finds it already waiting.
    // The callback is copied in, not moved, because the refusal path below still needs it.
    if (!m_Payments.Begin(google->getCpOrderId(), google->getProductId(), callback)) {
        GameEntry::Logger().Error(
            "Google payment refused: an order id and a product id are needed, once each");
        ParamError(callback);
        return;
    }
    PlatformSDK::SDKPay([this](const std::string& result) { m_Payments.OnReply(result); }, payInfo);
}

void GoogleSDK::SDKQuerySkuDetails() {
    GameEntry::Logger().Info("Google 渠道需要请求商品参数");
    std::vector<int> ids;
    for (const ShopCatalogRow& row : PlatformSDKManager::GetInstance().ShopRows()) {
        ids.push_back(row.id);
    }
    SDKQuerySkuDetails(ids, [this](const std::string& result) { QuerySkuCallback(result); });
}

void GoogleSDK::SDKQuerySkuDetails(const std::vector<int>& productIds, PlatformCallbackWithString callback) {
    if (m_platformMgr == nullptr) {
        NoPlatfrmMgrError(callback);
        return;
    }
    // Joins the ids with commas and no spaces: 3, 7 and 12 become "3,7,12". No ids give an empty
    // list, and the request is still sent.
    std::string list;
    for (int id : productIds) {
        if (!list.empty()) {
            list += ",";
        }
        list += std::to_string(id);
    }
    GoogleQuerySkuDetailsInfo info;
    info.setProductIdList(list);
    CallbackStringMethod(m_platformMgr, info.ToJsonString(), std::move(callback));
}

void GoogleSDK::SDKQueryPurchaseHistory(PlatformCallbackWithString callback) {
    if (m_platformMgr == nullptr) {
        NoPlatfrmMgrError(callback);
        return;
    }
    GoogleQueryPurchaseHistoryInfo info;
    CallbackStringMethod(m_platformMgr, info.ToJsonString(), std::move(callback));
}

void GoogleSDK::StoreReply(const std::string& result, FlatJson& table, std::string_view entryFormat) {
    const std::optional<FlatJson> reply = result.empty() ? std::nullopt : FlatJson::Parse(result);
    GameEntry::Logger().Info("返回结果:{0}", reply ? LogMask::Json(*reply) : LogMask::Reply(result));
    FlatJson snapshot;
    {
        std::lock_guard lock(m_TablesLock);
        // Entries are merged into the table and nothing is removed, so a failed reply leaves
        // earlier prices or history in place.
        if (reply && reply->FindInt("errorCode") == 0) {
            for (const auto& [key, value] : reply->Entries()) {
                // These keys describe the reply itself; without the filter they would show up as
                // products or purchases.
                if (!key.empty() && key != "errorCode" && key != "errorMessage" && key != "msg_id") {
                    table.Set(key, value);
                }
            }
        }
        // The copy lets the logging below run without the lock, so readers on other threads are
        // not held up by it.
        snapshot = table;
    }
    for (const auto& [key, value] : snapshot.Entries()) {
        GameEntry::Logger().Info(entryFormat, key, value);
    }
}

void GoogleSDK::QuerySkuCallback(const std::string& result) {
    StoreReply(result, skuLists, "查询到的商品:{0}, 价格:{1}");
    // Asked for whether or not the price reply was a success, since StoreReply reports no result.
    SDKQueryPurchaseHistory([this](const std::string& reply) { QueryPurchaseHistoryCallback(reply); });
}

void GoogleSDK::QueryPurchaseHistoryCallback(const std::string& result) {
    StoreReply(result, purchaseHistoryDict, "查询到的购买历史，购买时间:{0}, 商品ID:{1}");
}

void GoogleSDK::SDKConsumeProduct(const std::string& parameter) {
    if (m_platformMgr == nullptr) {
        return;
    }
    GoogleConsumeProductInfo info;
    info.setCpOrderId(parameter);
    // No callback is passed, so the outcome of the consume request is not reported to the caller.
    CallbackStringMethod(m_platformMgr, info.ToJsonString(), nullptr);
}

void GoogleSDK::SDKComment() {
    PlatformSDKManager::GetInstance().ShowRatingDialog();
}

std::optional<std::string> GoogleSDK::GetSkuPrice(std::string_view shopId) const {
    std::lock_guard lock(m_TablesLock);
    // Find gives a pointer into the table, so the text is copied into the result while the lock is
    // still held.
    const std::string* price = skuLists.Find(shopId);
    return price != nullptr ? std::optional<std::string>(*price) : std::nullopt;
}

FlatJson GoogleSDK::GetSkuLists() const {
    std::lock_guard lock(m_TablesLock);
    return skuLists;
}

FlatJson GoogleSDK::GetPurchaseHistory() const {
    std::lock_guard lock(m_TablesLock);
    return purchaseHistoryDict;
}

} // namespace brumbix
