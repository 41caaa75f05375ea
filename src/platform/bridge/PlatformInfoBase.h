#pragma once

#include "platform/bridge/FlatJson.h"

#include <string>
#include <string_view>

namespace brumbix {

// The base of every native request: channel, kind, method name and the pairs to send, which the JSON
// form writes in the order they were first added.
class PlatformInfoBase {
public:
    PlatformInfoBase() = default;
    PlatformInfoBase(int channel, int msgId) : msg_channel(channel), msg_id(msgId) {}
    virtual ~PlatformInfoBase() = default;

    // Adds the pair, or replaces the value of a key already present; a repeated key other than the three
    // base keys writes the console error "repeat key:" with the key.
    virtual void AddMessage(std::string_view key, std::string_view value);
    virtual void ClearMessage();
    virtual std::string ToJsonString();

    void SetMsgChannel(int channel) { msg_channel = channel; }
    int GetMsgChannel() const { return msg_channel; }
    void SetMsgID(int msgId) { msg_id = msgId; }
    int GetMsgID() const { return msg_id; }
    void SetMsgMethod(std::string method) { msg_method = std::move(method); }
    const std::string& GetMsgMethod() const { return msg_method; }

    const FlatJson& Message() const { return m_message; }

protected:
    // "msg_channel" and "msg_id", then the JSON text of the map.
    void AddChannelAndId();
    std::string WriteMessage() const { return m_message.Write(); }

    int msg_channel = 0;
    int msg_id = -1;
    std::string msg_method;
    FlatJson m_message;
};

} // namespace brumbix
