#include "platform/sdk/PlatformSDKManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/bridge/LocalReply.h"
#include "platform/config/PlatformDefine.h"
#include "platform/facade/PlatformManager.h"
#include "platform/native/INativeActivity.h"
#include "platform/native/INativePlatformManager.h"
#include "platform/native/NativeRuntime.h"
#include "platform/sdk/GoogleSDK.h"
#include "platform/sdk/LoginReplyCheck.h"
#include "platform/sdk/UMengSDK.h"
#include "platform/sdk/VorsketSDK.h"

#include <exception>

namespace brumbix {

PlatformSDKManager& PlatformSDKManager::GetInstance() {
    return PlatformManager::GetInstance().SdkManager();
}

bool PlatformSDKManager::Init() {
    switch (NativeRuntime::Platform()) {
    case RuntimePlatform::IPhonePlayer:
        GameEntry::Logger().Info("IOS 初始化渠道：{0}", 0);
        mPlatform = std::make_unique<VorsketSDK>();
        mPlatform->SDKInit(nullptr, nullptr);
        return true;
    case RuntimePlatform::Android:
        return AndroidInit();
    case RuntimePlatform::Other:
        break;
    }
    mPlatform = std::make_unique<VorsketSDK>();
    return true;
}

bool PlatformSDKManager::AndroidInit() {
    try {
        const std::optional<NativeClass> baseClass = NativeRuntime::FindClass(PlatformDefine::BASEACTIVITY);
        if (!baseClass) {
            GameEntry::Logger().Error("_baseJavaClass is null!");
            return false;
        }
        INativeActivity* activity = baseClass->CallStatic(PlatformDefine::BASEACTIVITYINSTANCE);
        if (activity == nullptr) {
            GameEntry::Logger().Error("_baseJavaObj is null!");
            return false;
        }
        INativePlatformManager* platformMgr = activity->getPlatformManager();
        if (platformMgr == nullptr) {
            GameEntry::Logger().Error("_platformMgr is null!");
            return false;
        }
        const int channel = platformMgr->getCurrentChannel();
        GameEntry::Logger().Info("Android 初始化渠道：{0}", channel);
        if (channel == static_cast<int>(EPlatformChannel::GOOGLE)) {
            mPlatform = std::make_unique<GoogleSDK>(platformMgr);
        } else if (channel == static_cast<int>(EPlatformChannel::UMENG)) {
            mPlatform = std::make_unique<UMengSDK>(platformMgr);
        } else {
            mPlatform = std::make_unique<VorsketSDK>(platformMgr);
        }
        mPlatform->SDKInit(nullptr, nullptr);
        return true;
    } catch (const std::exception& ex) {
        GameEntry::Logger().Error(std::string("AndroidInit error:") + ex.what());
        return false;
    }
}

void PlatformSDKManager::SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) {
    mPlatform ? mPlatform->SDKInit(std::move(callback), initInfo) : NoPlatfrmError(callback);
}

void PlatformSDKManager::SDKExit(PlatformCallbackWithString callback, SDKExitInfoBase* exitInfo) {
    mPlatform ? mPlatform->SDKExit(std::move(callback), exitInfo) : NoPlatfrmError(callback);
}

void PlatformSDKManager::SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo) {
    if (!mPlatform) {
        NoPlatfrmError(callback);
        return;
    }
    PlatformCallbackWithString checked;
    if (callback) {
        checked = [callback, channel = mPlatform->GetPlatformChannel()](const std::string& reply) {
            callback(LoginReplyCheck::Checked(reply, channel));
        };
    }
    mPlatform->SDKLogin(std::move(checked), loginInfo);
}

void PlatformSDKManager::SDKLogout(PlatformCallbackWithString callback, SDKLogoutInfoBase* logoutInfo) {
    mPlatform ? mPlatform->SDKLogout(std::move(callback), logoutInfo) : NoPlatfrmError(callback);
}

void PlatformSDKManager::SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo) {
    mPlatform ? mPlatform->SDKPay(std::move(callback), payInfo) : NoPlatfrmError(callback);
}

void PlatformSDKManager::SDKUpload(PlatformCallbackWithString callback, SDKUploadInfoBase* uploadInfo) {
    mPlatform ? mPlatform->SDKUpload(std::move(callback), uploadInfo) : NoPlatfrmError(callback);
}

void PlatformSDKManager::SDKShare(PlatformCallbackWithString callback, SDKShareInfoBase* shareInfo) {
    mPlatform ? mPlatform->SDKShare(std::move(callback), shareInfo) : NoPlatfrmError(callback);
}

void PlatformSDKManager::SDKRestorePurchase(PlatformCallbackWithString callback) {
    mPlatform ? mPlatform->SDKRestorePurchase(std::move(callback)) : NoPlatfrmError(callback);
}

void PlatformSDKManager::SDKQuerySkuDetails() {
    if (mPlatform) {
        mPlatform->SDKQuerySkuDetails();
    } else {
        GameEntry::Logger().Error("no platform !!!");
    }
}

void PlatformSDKManager::SDKConsumeProduct(const std::string& parameter) {
    if (mPlatform) {
        mPlatform->SDKConsumeProduct(parameter);
    } else {
        GameEntry::Logger().Error("no platform !!!");
    }
}

void PlatformSDKManager::NoPlatfrmError(const PlatformCallbackWithString& callback) const {
    LocalReply::Send(callback, LocalReply::NoPlatform());
}

std::vector<ShopCatalogRow> PlatformSDKManager::ShopRows() const {
    return m_ShopCatalog ? m_ShopCatalog() : std::vector<ShopCatalogRow>{};
}

void PlatformSDKManager::ShowRatingDialog() const {
    if (m_RatingDialog) {
        m_RatingDialog();
    } else {
        GameEntry::Logger().Info("Rating dialog requested; no dialog is set");
    }
}

} // namespace brumbix
