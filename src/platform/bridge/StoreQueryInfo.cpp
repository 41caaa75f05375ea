/*
 * Fixes the channel and kind of each store query in its constructor and writes the query's own key
 * after "msg_channel" and "msg_id". The two price queries differ only in the channel they pass to
 * their shared base, which does the writing for both.
 */
#include "platform/bridge/StoreQueryInfo.h"

#include "platform/bridge/EPlatformChannel.h"
#include "platform/bridge/EPlatformMsgID.h"

namespace brumbix {
namespace {

constexpr int kGoogle = static_cast<int>(EPlatformChannel::GOOGLE);
constexpr int kAppleStore = static_cast<int>(EPlatformChannel::APPLESTORE);
constexpr int kConsume = static_cast<int>(EPlatformMsgID::eInfoMsgID_SDKConsumeProduct);
constexpr int kQuerySku = static_cast<int>(EPlatformMsgID::eInfoMsgID_SDKQuerySkuDetails);
constexpr int kHistory = static_cast<int>(EPlatformMsgID::eInfoMsgID_SDKQueryPurchaseHistory);

} // namespace

GoogleConsumeProductInfo::GoogleConsumeProductInfo() : PlatformInfoBase(kGoogle, kConsume) {}

std::string GoogleConsumeProductInfo::ToJsonString() {
    AddChannelAndId();
    AddMessage("cpOrderId", cpOrderId);
    return WriteMessage();
}

StoreQuerySkuDetailsInfo::StoreQuerySkuDetailsInfo(int channel) : PlatformInfoBase(channel, kQuerySku) {}

std::string StoreQuerySkuDetailsInfo::ToJsonString() {
    AddChannelAndId();
    // The ids travel as one text value, not as a JSON array, because FlatJson holds only text.
    AddMessage("pIdList", pIdList);
    return WriteMessage();
}

GoogleQuerySkuDetailsInfo::GoogleQuerySkuDetailsInfo() : StoreQuerySkuDetailsInfo(kGoogle) {}

AppleStoreQuerySkuDetailsInfo::AppleStoreQuerySkuDetailsInfo() : StoreQuerySkuDetailsInfo(kAppleStore) {}

// Has no ToJsonString of its own, so the base version writes it and "msg_method" is sent too,
// unlike in the other queries here.
GoogleQueryPurchaseHistoryInfo::GoogleQueryPurchaseHistoryInfo() : PlatformInfoBase(kGoogle, kHistory) {}

AppleStoreQueryPurchaseHistoryInfo::AppleStoreQueryPurchaseHistoryInfo()
    : PlatformInfoBase(kAppleStore, kHistory) {}

std::string AppleStoreQueryPurchaseHistoryInfo::ToJsonString() {
    AddChannelAndId();
    AddMessage("nonConsumptionProductId", nonConsumptionProductId);
    return WriteMessage();
}

} // namespace brumbix
