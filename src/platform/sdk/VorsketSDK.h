#pragma once

#include "platform/sdk/PlatformSDK.h"

namespace brumbix {

// The default channel: answers init and login itself. It has no store, so a payment is not supported.
class VorsketSDK final : public PlatformSDK {
public:
    explicit VorsketSDK(INativePlatformManager* platformMgr = nullptr)
        : PlatformSDK(EPlatformChannel::NONE, platformMgr) {}

    void SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) override;
    void SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo) override;
    void SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo) override;
    void SDKComment() override;
};

} // namespace brumbix
