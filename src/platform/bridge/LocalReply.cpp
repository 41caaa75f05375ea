/*
 * Builds JSON replies in the program itself, in the form a string callback expects. The named
 * replies choose a code, a message and a channel and pass them to Make, which returns the text;
 * Send then delivers such a text to a callback.
 */
#include "platform/bridge/LocalReply.h"

namespace brumbix {

// InitSuccess(215) comes out as {"errorCode":"0","errorMessage":"success","msg_channel":"215"}.
std::string LocalReply::Make(SDKErrorCode code, std::string_view message, std::string_view channel,
                             std::initializer_list<FlatJson::Entry> extras) {
    FlatJson reply{{"errorCode", std::to_string(static_cast<int>(code))},
                   {"errorMessage", std::string(message)},
                   {"msg_channel", std::string(channel)}};
    for (const auto& [key, value] : extras) {
        // Set replaces a present key, so an extra named like one of the three base keys overrides
        // its value in place instead of adding a second one.
        reply.Set(key, value);
    }
    return reply.Write();
}

std::string LocalReply::InitSuccess(int channel) {
    return Make(SDKErrorCode::ErrorCode_Success, "success", std::to_string(channel));
}

std::string LocalReply::LoginSuccess(int channel, std::string_view account) {
    return Make(SDKErrorCode::ErrorCode_Success, "success", std::to_string(channel),
                {{"account", std::string(account)}});
}

std::string LocalReply::PaySuccess(int channel) {
    // The "500" is the number of eInfoMsgID_SDKPay; none of the other ready-made replies here
    // carries a "msg_id".
    return Make(SDKErrorCode::ErrorCode_Success, "success", std::to_string(channel), {{"msg_id", "500"}});
}

std::string LocalReply::NotSupport(int channel) {
    return Make(SDKErrorCode::ErrorCode_NotSuppoet, "not support", std::to_string(channel));
}

std::string LocalReply::NoPlatformMgr(int channel) {
    return Make(SDKErrorCode::ErrorCode_ErrorNoPlatform, "error m_platformMgr is null!",
                std::to_string(channel));
}

std::string LocalReply::Failed(int channel) {
    return Make(SDKErrorCode::ErrorCode_Failed, "failed!", std::to_string(channel));
}

std::string LocalReply::ErrorParam(int channel) {
    return Make(SDKErrorCode::ErrorCode_ErrorParam, "Error param!", std::to_string(channel));
}

// Shares its error code with NoPlatformMgr, so only the message and the channel tell the two
// apart.
std::string LocalReply::NoPlatform() {
    return Make(SDKErrorCode::ErrorCode_ErrorNoPlatform, "error mPlatform is null!", "0");
}

void LocalReply::Send(const PlatformCallbackWithString& callback, const std::string& reply) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (callback) {
        callback(reply);
    }
}

} // namespace brumbix
