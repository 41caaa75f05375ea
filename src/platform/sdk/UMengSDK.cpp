#include "platform/sdk/UMengSDK.h"

#include "platform/sdk/PlatformSDKManager.h"

namespace brumbix {

void UMengSDK::SDKComment() {
    PlatformSDKManager::GetInstance().ShowRatingDialog();
}

} // namespace brumbix
