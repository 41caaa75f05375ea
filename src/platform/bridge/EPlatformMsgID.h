/*
 * Numbers the kinds of native request. PlatformInfoBase writes the number as decimal text under
 * "msg_id", so a changed value changes what is sent.
 */
#pragma once

namespace brumbix {

// The kind of a native request: the value of "msg_id".
enum class EPlatformMsgID : int {
    // Equals the msg_id of a PlatformInfoBase made without a kind.
    eInfoMsgID_Unknown = -1,
    eInfoMsgID_SDKInit = 100,
    eInfoMsgID_SDKExit = 200,
    eInfoMsgID_SDKLogin = 300,
    eInfoMsgID_SDKLogout = 400,
    // LocalReply::PaySuccess writes this number as the literal "500", so change both together.
    eInfoMsgID_SDKPay = 500,
    eInfoMsgID_SDKUpload = 600,
    eInfoMsgID_SDKShare = 700,
    eInfoMsgID_SDKConsumeProduct = 800,
    eInfoMsgID_SDKQuerySkuDetails = 900,
    eInfoMsgID_SDKQueryPurchaseHistory = 1000,
    eInfoMsgID_SDKRestorePurchase = 1100,
    eInfoMsgID_VoidMethod = 2600,
    eInfoMsgID_IntMethod = 2700,
    eInfoMsgID_LongMethod = 2800,
    eInfoMsgID_BoolMethod = 2900,
    eInfoMsgID_StringMethod = 3000,
    eInfoMsgID_VoidCallbackMethod = 3100,
    eInfoMsgID_IntCallbackMethod = 3200,
    eInfoMsgID_BoolCallbackMethod = 3300,
    eInfoMsgID_StringCallbackMethod = 3400,
};

} // namespace brumbix
