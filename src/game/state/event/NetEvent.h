#pragma once

namespace brumbix {

// Network notifications, raised only by HTTP packet types the game never creates; nothing handles them.
enum class NetEvent : int {
    None = 1000,
    HTTPError,       // (std::string text)
    HTTPFatal,       // (int code, std::any the request's user data)
    HTTPMSG,         // (EHttpMsgId id, JSON object)
    HTTPRecvHeart,   // none
    HTTPOpenHeart,   // never raised
    HTTPCloseHeart,  // never raised
    TCPConnect,      // never raised
    TCPConnectError, // never raised
    TCPLoginError,   // never raised
    TCPRoomError,    // never raised
};

} // namespace brumbix
