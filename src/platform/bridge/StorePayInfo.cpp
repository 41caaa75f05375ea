/*
 * Fills the store payments: each constructor sets its channel, and ToJsonString writes channel,
 * kind, order and product.
 */
#include "platform/bridge/StorePayInfo.h"

#include "platform/bridge/EPlatformChannel.h"

namespace brumbix {

GooglePayInfo::GooglePayInfo() {
    SetMsgChannel(static_cast<int>(EPlatformChannel::GOOGLE));
}

std::string GooglePayInfo::ToJsonString() {
    // Also drops pairs the caller added through AddMessage, so only the four keys below are sent.
    ClearMessage();
    AddChannelAndId();
    AddMessage("cpOrderId", cpOrderId);
    AddMessage("productId", productId);
    return WriteMessage();
}

AppleStorePayInfo::AppleStorePayInfo() {
    SetMsgChannel(static_cast<int>(EPlatformChannel::APPLESTORE));
}

std::string AppleStorePayInfo::ToJsonString() {
    AddChannelAndId();
    AddMessage("cpOrderId", cpOrderId);
    AddMessage("productId", productId);
    return WriteMessage();
}

} // namespace brumbix
