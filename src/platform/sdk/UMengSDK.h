#pragma once

#include "platform/sdk/PlatformSDK.h"

namespace brumbix {

// The analytics channel: every operation goes to the native side.
class UMengSDK final : public PlatformSDK {
public:
    explicit UMengSDK(INativePlatformManager* platformMgr)
        : PlatformSDK(EPlatformChannel::UMENG, platformMgr) {}

    void SDKComment() override;
};

} // namespace brumbix
