#pragma once

#include "platform/bridge/FlatJson.h"
#include "platform/bridge/PlatformCallbacks.h"
#include "platform/bridge/SDKErrorCode.h"

#include <string>
#include <string_view>

namespace brumbix {

// The replies the program makes up when it cannot or need not ask the native side: "errorCode",
// "errorMessage", "msg_channel", then any further keys.
class LocalReply final {
public:
    LocalReply() = delete;

    static std::string Make(SDKErrorCode code, std::string_view message, std::string_view channel,
                            std::initializer_list<FlatJson::Entry> extras = {});

    static std::string InitSuccess(int channel);
    static std::string LoginSuccess(int channel, std::string_view account);
    static std::string PaySuccess(int channel);
    static std::string NotSupport(int channel);
    static std::string NoPlatformMgr(int channel);
    static std::string Failed(int channel);
    static std::string ErrorParam(int channel);
    // The SDK manager has no SDK: channel "0".
    static std::string NoPlatform();

    // Hands the reply to the callback on the calling thread; nothing when there is no callback.
    static void Send(const PlatformCallbackWithString& callback, const std::string& reply);
};

} // namespace brumbix
