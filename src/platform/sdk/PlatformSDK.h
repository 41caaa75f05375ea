#pragma once

#include "platform/bridge/EPlatformChannel.h"
#include "platform/bridge/EPlatformMsgID.h"
#include "platform/bridge/FlatJson.h"
#include "platform/sdk/IPlatformSDK.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

class INativePlatformManager;
class PlatformInfoBase;

// The base of every channel SDK: each operation sends its request as JSON to the native platform
// manager, with this SDK's channel and the operation's kind.
class PlatformSDK : public IPlatformSDK {
public:
    PlatformSDK(EPlatformChannel channel, INativePlatformManager* platformMgr)
        : m_platformMgr(platformMgr), m_platformChannel(static_cast<int>(channel)) {}

    int GetPlatformChannel() const { return m_platformChannel; }
    INativePlatformManager* GetPlatformMgr() const { return m_platformMgr; }

    void SDKInit(PlatformCallbackWithString callback, SDKInitInfoBase* initInfo) override;
    void SDKExit(PlatformCallbackWithString callback, SDKExitInfoBase* exitInfo) override;
    void SDKLogin(PlatformCallbackWithString callback, SDKLoginInfoBase* loginInfo) override;
    void SDKLogout(PlatformCallbackWithString callback, SDKLogoutInfoBase* logoutInfo) override;
    void SDKPay(PlatformCallbackWithString callback, SDKPayInfoBase* payInfo) override;
    void SDKUpload(PlatformCallbackWithString callback, SDKUploadInfoBase* uploadInfo) override;
    void SDKShare(PlatformCallbackWithString callback, SDKShareInfoBase* shareInfo) override;
    void SDKQuerySkuDetails() override {}
    void SDKConsumeProduct(const std::string&) override {}
    void SDKRestorePurchase(PlatformCallbackWithString) override {}
    // Asks the player to rate the game; nothing on channels without a rating page.
    virtual void SDKComment() {}

    // The store's price text of a shop id (decimal text); none on channels without a store table.
    virtual std::optional<std::string> GetSkuPrice(std::string_view) const { return std::nullopt; }
    // The store's purchase history table; empty on channels without one.
    virtual FlatJson GetPurchaseHistory() const { return {}; }

    void VoidMethod(INativePlatformManager* javaObj, const std::string& parameter);
    int IntMethod(INativePlatformManager* javaObj, const std::string& parameter);
    std::int64_t LongMethod(INativePlatformManager* javaObj, const std::string& parameter);
    bool BoolMethod(INativePlatformManager* javaObj, const std::string& parameter);
    std::optional<std::string> StringMethod(INativePlatformManager* javaObj, const std::string& parameter);
    void CallbackVoidMethod(INativePlatformManager* javaObj, const std::string& parameter,
                            PlatformCallbackWithVoid callback);
    void CallbackIntMethod(INativePlatformManager* javaObj, const std::string& parameter,
                           PlatformCallbackWithInt callback);
    void CallbackBoolMethod(INativePlatformManager* javaObj, const std::string& parameter,
                            PlatformCallbackWithBool callback);
    void CallbackStringMethod(INativePlatformManager* javaObj, const std::string& parameter,
                              PlatformCallbackWithString callback);

    void NotSupportError(const PlatformCallbackWithString& callback) const;
    void NoPlatfrmMgrError(const PlatformCallbackWithString& callback) const;
    void FailedError(const PlatformCallbackWithString& callback) const;
    void ParamError(const PlatformCallbackWithString& callback) const;

protected:
    // The base request: refused with code 6 without a native object; else the kind's base request when
    // none is given, this SDK's channel and the kind written in, logged (identifiers masked) and sent.
    void SendRequest(EPlatformMsgID kind, std::string_view label, PlatformInfoBase* info,
                     PlatformCallbackWithString callback);
    // Logs the request's JSON with identifiers masked.
    static void LogRequest(std::string_view label, PlatformInfoBase& info);

    INativePlatformManager* m_platformMgr = nullptr;
    int m_platformChannel = 0;
};

} // namespace brumbix
