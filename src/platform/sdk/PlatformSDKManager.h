#pragma once

#include "platform/bridge/PlatformCallbacks.h"
#include "platform/sdk/PlatformSDK.h"
#include "platform/sdk/ShopCatalog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {

// Picks the channel SDK once at launch, from the platform and the channel the native side reports, and
// forwards every SDK operation to it. Login replies are checked before they reach the caller.
class PlatformSDKManager {
public:
    // The platform's one instance, made on first use.
    static PlatformSDKManager& GetInstance();

    PlatformSDKManager() = default;
    PlatformSDKManager(const PlatformSDKManager&) = delete;
    PlatformSDKManager& operator=(const PlatformSDKManager&) = delete;

    bool Init();
    PlatformSDK* GetPlatform() const { return mPlatform.get(); }

    void SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo);
    void SDKExit(PlatformCallbackWithString callback, SDKExitInfoBase* exitInfo);
    void SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo);
    void SDKLogout(PlatformCallbackWithString callback, SDKLogoutInfoBase* logoutInfo);
    void SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo);
    void SDKUpload(PlatformCallbackWithString callback, SDKUploadInfoBase* uploadInfo);
    void SDKShare(PlatformCallbackWithString callback, SDKShareInfoBase* shareInfo);
    void SDKRestorePurchase(PlatformCallbackWithString callback);
    void SDKQuerySkuDetails();
    void SDKConsumeProduct(const std::string& parameter);

    // Answers the callback with the "error mPlatform is null!" reply.
    void NoPlatfrmError(const PlatformCallbackWithString& callback) const;

    // The shop table's rows, for the store's price query; empty until the game sets a source.
    void SetShopCatalog(ShopCatalogSource source) { m_ShopCatalog = std::move(source); }
    std::vector<ShopCatalogRow> ShopRows() const;
    // The rating dialog of the game's windows, opened by SDKComment; unset, the request is only logged.
    void SetRatingDialog(std::function<void()> open) { m_RatingDialog = std::move(open); }
    void ShowRatingDialog() const;

private:
    bool AndroidInit();

    std::unique_ptr<PlatformSDK> mPlatform;
    ShopCatalogSource m_ShopCatalog;
    std::function<void()> m_RatingDialog;
};

} // namespace brumbix
