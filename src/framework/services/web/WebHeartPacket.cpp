/*
 * Turns a heartbeat's reply into events. Finish first runs the packet's own callback, then parses
 * the reply and passes each message object to ParsePacket, which raises either a fatal error or a
 * normal message. The closing heartbeat event is raised even for an empty or unreadable reply,
 * because such text parses to a value that is neither an array nor an object.
 */
#include "framework/services/web/WebHeartPacket.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/web/IWebSignals.h"
#include "framework/services/web/WebManager.h"
#include "framework/services/web/WebPacket.h"

namespace brumbix::web {
namespace {

int IntField(const nlohmann::json& message, const char* name) {
    const auto it = message.find(name);
    // A missing field, or one of another type such as the string "5", counts as 0.
    return it != message.end() && it->is_number_integer() ? it->get<int>() : 0;
}

} // namespace

void WebHeartPacket::Init(const std::string& sendMsg, std::any userData) {
    GameEntry::Logger().Debug(MaskedBody(sendMsg));
    SendMsg = sendMsg;
    UserData = std::move(userData);
    // With this flag the web module finishes the packet after a failed attempt too, instead of
    // queuing it again.
    IsHerat = true;
}

void WebHeartPacket::Finish(const std::string& data) {
    Packet::Finish(data);
    // The reply is a list of messages; a lone message object counts as a list of one.
    const nlohmann::json reply = nlohmann::json::parse(data, nullptr, false);
    if (reply.is_array()) {
        for (const auto& message : reply) {
            if (message.is_object()) {
                ParsePacket(message);
            }
        }
    } else if (reply.is_object()) {
        ParsePacket(reply);
    }
    if (IWebSignals* signals = GameEntry::Web().Signals()) {
        signals->FireHttpRecvHeart();
    }
}

void WebHeartPacket::ParsePacket(const nlohmann::json& message) {
    IWebSignals* signals = GameEntry::Web().Signals();
    if (signals == nullptr) {
        return;
    }
    const int errorId = IntField(message, "ErrorID");
    if (errorId != 0) {
        // An error ends this message here, so its body is not raised; later messages of the list
        // still are.
        signals->FireHttpFatal(errorId, UserData);
        return;
    }
    const auto body = message.find("Message");
    // With {"ErrorID": 0, "MessageID": 20004} the event carries 20004 and a null JSON value, since
    // there is no body object.
    signals->FireHttpMsg(IntField(message, "MessageID"),
                         body != message.end() && body->is_object() ? *body : nlohmann::json());
}

} // namespace brumbix::web
