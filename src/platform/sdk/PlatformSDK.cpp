#include "platform/sdk/PlatformSDK.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/bridge/AndroidNative.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LocalReply.h"
#include "platform/bridge/LogMask.h"
#include "platform/bridge/SDKInfoBase.h"

#include <memory>

namespace brumbix {
namespace {

std::unique_ptr<PlatformInfoBase> BaseRequestOf(EPlatformMsgID kind) {
    switch (kind) {
    case EPlatformMsgID::eInfoMsgID_SDKInit:
        return std::make_unique<SDKInitInfoBase>();
    case EPlatformMsgID::eInfoMsgID_SDKExit:
        return std::make_unique<SDKExitInfoBase>();
    case EPlatformMsgID::eInfoMsgID_SDKLogin:
        return std::make_unique<SDKLoginInfoBase>();
    case EPlatformMsgID::eInfoMsgID_SDKLogout:
        return std::make_unique<SDKLogoutInfoBase>();
    case EPlatformMsgID::eInfoMsgID_SDKPay:
        return std::make_unique<SDKPayInfoBase>();
    case EPlatformMsgID::eInfoMsgID_SDKUpload:
        return std::make_unique<SDKUploadInfoBase>();
    case EPlatformMsgID::eInfoMsgID_SDKShare:
        return std::make_unique<SDKShareInfoBase>();
    default:
        return std::make_unique<PlatformInfoBase>(0, static_cast<int>(kind));
    }
}

} // namespace

void PlatformSDK::SendRequest(EPlatformMsgID kind, std::string_view label, PlatformInfoBase* info,
                              PlatformCallbackWithString callback) {
    if (m_platformMgr == nullptr) {
        NoPlatfrmMgrError(callback);
        return;
    }
    std::unique_ptr<PlatformInfoBase> made;
    if (info == nullptr) {
        made = BaseRequestOf(kind);
        info = made.get();
    }
    info->SetMsgChannel(m_platformChannel);
    info->SetMsgID(static_cast<int>(kind));
    LogRequest(label, *info);
    CallbackStringMethod(m_platformMgr, info->ToJsonString(), std::move(callback));
}

void PlatformSDK::LogRequest(std::string_view label, PlatformInfoBase& info) {
    const std::string json = info.ToJsonString();
    const std::optional<FlatJson> parsed = FlatJson::Parse(json);
    GameEntry::Logger().Info(std::string(label) + (parsed ? LogMask::Json(*parsed) : std::string()));
}

void PlatformSDK::SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) {
    SendRequest(EPlatformMsgID::eInfoMsgID_SDKInit, "SDKInit:", initInfo, std::move(callback));
}

void PlatformSDK::SDKExit(PlatformCallbackWithString callback, SDKExitInfoBase* exitInfo) {
    SendRequest(EPlatformMsgID::eInfoMsgID_SDKExit, "SDKExit:", exitInfo, std::move(callback));
}

void PlatformSDK::SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo) {
    SendRequest(EPlatformMsgID::eInfoMsgID_SDKLogin, "SDKLogin:", loginInfo, std::move(callback));
}

void PlatformSDK::SDKLogout(PlatformCallbackWithString callback, SDKLogoutInfoBase* logoutInfo) {
    SendRequest(EPlatformMsgID::eInfoMsgID_SDKLogout, "SDKLogout:", logoutInfo, std::move(callback));
}

void PlatformSDK::SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo) {
    SendRequest(EPlatformMsgID::eInfoMsgID_SDKPay, "SDKPay:", payInfo, std::move(callback));
}

void PlatformSDK::SDKUpload(PlatformCallbackWithString callback, SDKUploadInfoBase* uploadInfo) {
    SendRequest(EPlatformMsgID::eInfoMsgID_SDKUpload, "SDKUpload:", uploadInfo, std::move(callback));
}

void PlatformSDK::SDKShare(PlatformCallbackWithString callback, SDKShareInfoBase* shareInfo) {
    SendRequest(EPlatformMsgID::eInfoMsgID_SDKShare, "SDKShare:", shareInfo, std::move(callback));
}

void PlatformSDK::VoidMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    AndroidNative::AndroidNativeVoidMethod(javaObj, parameter);
}

int PlatformSDK::IntMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    return AndroidNative::AndroidNativeIntMethod(javaObj, parameter);
}

std::int64_t PlatformSDK::LongMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    return AndroidNative::AndroidNativeLongMethod(javaObj, parameter);
}

bool PlatformSDK::BoolMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    return AndroidNative::AndroidNativeBoolMethod(javaObj, parameter);
}

std::optional<std::string> PlatformSDK::StringMethod(INativePlatformManager* javaObj,
                                                     const std::string& parameter) {
    return AndroidNative::AndroidNativeStringMethod(javaObj, parameter);
}

void PlatformSDK::CallbackVoidMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                     PlatformCallbackWithVoid callback) {
    AndroidNative::AndroidNativeVoidCallback(javaObj, parameter, std::move(callback));
}

void PlatformSDK::CallbackIntMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                    PlatformCallbackWithInt callback) {
    AndroidNative::AndroidNativeIntCallback(javaObj, parameter, std::move(callback));
}

void PlatformSDK::CallbackBoolMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                     PlatformCallbackWithBool callback) {
    AndroidNative::AndroidNativeBoolCallback(javaObj, parameter, std::move(callback));
}

void PlatformSDK::CallbackStringMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                       PlatformCallbackWithString callback) {
    AndroidNative::AndroidNativeStringCallback(javaObj, parameter, std::move(callback));
}

void PlatformSDK::NotSupportError(const PlatformCallbackWithString& callback) const {
    LocalReply::Send(callback, LocalReply::NotSupport(m_platformChannel));
}

void PlatformSDK::NoPlatfrmMgrError(const PlatformCallbackWithString& callback) const {
    LocalReply::Send(callback, LocalReply::NoPlatformMgr(m_platformChannel));
}

void PlatformSDK::FailedError(const PlatformCallbackWithString& callback) const {
    LocalReply::Send(callback, LocalReply::Failed(m_platformChannel));
}

void PlatformSDK::ParamError(const PlatformCallbackWithString& callback) const {
    LocalReply::Send(callback, LocalReply::ErrorParam(m_platformChannel));
}

} // namespace brumbix
