/*
 * Collects a request's pairs and writes them as JSON, adding the base keys at the time of writing.
 */
#include "platform/bridge/PlatformInfoBase.h"

#include "host/Console.h"

namespace brumbix {

void PlatformInfoBase::AddMessage(std::string_view key, std::string_view value) {
    const bool repeated = m_message.Set(key, value);
    // The base keys are set anew at each writing, so repeating them is normal and not reported.
    if (repeated && key != "msg_channel" && key != "msg_id" && key != "msg_method") {
        host::ConsolePrint(host::ConsoleLevel::Error, "repeat key:" + std::string(key));
    }
}

void PlatformInfoBase::ClearMessage() {
    m_message.Clear();
}

void PlatformInfoBase::AddChannelAndId() {
    AddMessage("msg_channel", std::to_string(msg_channel));
    AddMessage("msg_id", std::to_string(msg_id));
}

std::string PlatformInfoBase::ToJsonString() {
    // Pairs added earlier stay ahead of the base keys.
    AddChannelAndId();
    AddMessage("msg_method", msg_method);
    return WriteMessage();
}

} // namespace brumbix
