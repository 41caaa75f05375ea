/*
 * Turns the game's requests into replies delivered on the worker thread. Each callback method
 * posts a job and returns at once. A string request is parsed in its job and either handed to the
 * test store, which replies later, or answered by Answer. Callbacks are captured by reference, so
 * a callback object must stay alive until its reply has been made.
 */
#include "platform/desktop/NativePlatformManager.h"

#include "platform/bridge/EPlatformMsgID.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LocalReply.h"
#include "platform/desktop/NativeConfig.h"
#include "platform/desktop/NativeWorker.h"
#include "platform/desktop/TestStore.h"
#include "platform/native/INativeCallback.h"

namespace brumbix {

int NativePlatformManager::getCurrentChannel() {
    return m_Config.Channel();
}

// Answered directly on the calling thread, whatever the parameter says.
std::string NativePlatformManager::StringMethod(const std::string&) {
    return LocalReply::NotSupport(m_Config.Channel());
}

void NativePlatformManager::VoidCallbackMethod(const std::string&, INativeCallback& callback) {
    m_Worker.Post([&callback] { callback.CallbackWithVoid(); });
}

void NativePlatformManager::IntCallbackMethod(const std::string&, INativeCallback& callback) {
    m_Worker.Post([&callback] { callback.CallbackWithInt(0); });
}

void NativePlatformManager::BoolCallbackMethod(const std::string&, INativeCallback& callback) {
    m_Worker.Post([&callback] { callback.CallbackWithBool(false); });
}

void NativePlatformManager::StringCallbackMethod(const std::string& parameter, INativeCallback& callback) {
    // Runs on the caller's thread before the job is queued, so it has finished by the time the job
    // uses the store.
    m_Store.Attach();
    // The parameter is copied into the job because the caller's string may be gone when the job
    // runs.
    m_Worker.Post([this, parameter, &callback] {
        const std::optional<FlatJson> request = FlatJson::Parse(parameter);
        // Only a payment under the Ask outcome takes this path. The job ends without replying, so
        // the worker can go on with other jobs while the store holds the callback. Text that does
        // not parse falls through to Answer, which returns the parameter error.
        if (request && m_Store.Outcome() == StoreOutcome::Ask &&
            request->FindInt("msg_id") == static_cast<int>(EPlatformMsgID::eInfoMsgID_SDKPay)) {
            m_Store.Ask(*request,
                        [&callback](std::string reply) { callback.CallbackWithString(std::move(reply)); });
            return;
        }
        std::string reply = Answer(parameter);
        // An empty reply means no callback at all, as after a consume request.
        if (!reply.empty()) {
            callback.CallbackWithString(std::move(reply));
        }
    });
}

std::string NativePlatformManager::Answer(const std::string& parameter) {
    const int channel = m_Config.Channel();
    const std::optional<FlatJson> request = FlatJson::Parse(parameter);
    if (!request) {
        return LocalReply::ErrorParam(channel);
    }
    // A request without a readable msg_id is handled as kind -1.
    const int kind = request->FindInt("msg_id").value_or(-1);
    const std::string kindText = std::to_string(kind);
    switch (static_cast<EPlatformMsgID>(kind)) {
    case EPlatformMsgID::eInfoMsgID_SDKInit:
        return LocalReply::Make(SDKErrorCode::ErrorCode_Success, "success", std::to_string(channel),
                                {{"msg_id", kindText}});
    case EPlatformMsgID::eInfoMsgID_SDKLogin:
        return LocalReply::Make(SDKErrorCode::ErrorCode_Success, "success", std::to_string(channel),
                                {{"msg_id", kindText}, {"account", m_Account}});
    case EPlatformMsgID::eInfoMsgID_SDKPay:
        return m_Store.Pay(*request);
    case EPlatformMsgID::eInfoMsgID_SDKConsumeProduct:
        m_Store.Consume(*request);
        return {};
    case EPlatformMsgID::eInfoMsgID_SDKQuerySkuDetails:
        return m_Store.Prices(*request);
    case EPlatformMsgID::eInfoMsgID_SDKQueryPurchaseHistory:
        return m_Store.History();
    default:
        // The reply repeats the msg_id it was asked for.
        return LocalReply::Make(SDKErrorCode::ErrorCode_NotSuppoet, "not support", std::to_string(channel),
                                {{"msg_id", kindText}});
    }
}

} // namespace brumbix
