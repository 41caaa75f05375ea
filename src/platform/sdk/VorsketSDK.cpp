#include "platform/sdk/VorsketSDK.h"

#include "platform/bridge/LocalReply.h"
#include "platform/device/DeviceUniqueId.h"
#include "platform/sdk/PlatformSDKManager.h"

namespace brumbix {

void VorsketSDK::SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase*) {
    LocalReply::Send(callback, LocalReply::InitSuccess(m_platformChannel));
}

void VorsketSDK::SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase*) {
    if (callback) {
        callback(LocalReply::LoginSuccess(m_platformChannel, DeviceUniqueId::Get()));
    }
}

void VorsketSDK::SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase*) {
    NotSupportError(callback);
}

void VorsketSDK::SDKComment() {
    PlatformSDKManager::GetInstance().ShowRatingDialog();
}

} // namespace brumbix
