#pragma once

#include "platform/bridge/PlatformCallbacks.h"

#include <string>

namespace brumbix {

class SDKExitInfoBase;
class SDKInitInfoBase;
class SDKLoginInfoBase;
class SDKLogoutInfoBase;
class SDKPayInfoBase;
class SDKShareInfoBase;
class SDKUploadInfoBase;

// What a channel SDK does for the game. A request may be null, in which case the kind's base request
// is sent; replies reach the callback on the main thread.
class IPlatformSDK {
public:
    virtual ~IPlatformSDK() = default;

    virtual void SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) = 0;
    virtual void SDKExit(PlatformCallbackWithString callback, SDKExitInfoBase* exitInfo) = 0;
    virtual void SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo) = 0;
    virtual void SDKLogout(PlatformCallbackWithString callback, SDKLogoutInfoBase* logoutInfo) = 0;
    virtual void SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo) = 0;
    virtual void SDKUpload(PlatformCallbackWithString callback, SDKUploadInfoBase* uploadInfo) = 0;
    virtual void SDKShare(PlatformCallbackWithString callback, SDKShareInfoBase* shareInfo) = 0;
    virtual void SDKQuerySkuDetails() = 0;
    virtual void SDKConsumeProduct(const std::string& parameter) = 0;
    virtual void SDKRestorePurchase(PlatformCallbackWithString callback) = 0;
};

} // namespace brumbix
