/*
 * Puts a packet's priority, attempt count and callback back to their defaults for reuse, and hands
 * a reply to the callback if one is set.
 */
#include "framework/services/web/Packet.h"

namespace brumbix::web {

void Packet::Clear() {
    MaxConnect = 0;
    Current = 0;
    Priority = 100;
    TimeOut = 0;
    WebUrl.clear();
    SendMsg.clear();
    ShowLoading = false;
    IsHerat = false;
    UserData.reset();
    Callback = nullptr;
}

void Packet::Finish(const std::string& data) {
    if (Callback) {
        Callback(data, UserData);
    }
}

} // namespace brumbix::web
