/*
 * Stores a game request's body and checks that its reply is JSON. Finish runs the packet's
 * callback first and raises an error event afterwards, so the callback sees bad replies too.
 */
#include "framework/services/web/WebPacket.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/web/IWebSignals.h"
#include "framework/services/web/WebManager.h"

namespace brumbix::web {

std::string MaskedBody(const std::string& body) {
    // A body of 10 bytes such as "user=1&x=2" gives "user...(10)"; one shorter than 4 is shown
    // whole.
    return body.substr(0, 4) + "...(" + std::to_string(body.size()) + ")";
}

void WebPacket::Init(const std::string& sendMsg, bool showLoading, std::any userData) {
    GameEntry::Logger().Debug(MaskedBody(sendMsg));
    SendMsg = sendMsg;
    ShowLoading = showLoading;
    UserData = std::move(userData);
}

void WebPacket::Finish(const std::string& data) {
    Packet::Finish(data);
    IWebSignals* signals = GameEntry::Web().Signals();
    if (signals == nullptr) {
        return;
    }
    // Empty text is not valid JSON either, so it is tested first to get its own message.
    if (data.empty()) {
        signals->FireHttpError("消息包发送失败");
    } else if (!nlohmann::json::accept(data)) {
        signals->FireHttpError("消息包错误");
    }
}

void WebPacket::ParsePacket(const nlohmann::json&) {}

} // namespace brumbix::web
