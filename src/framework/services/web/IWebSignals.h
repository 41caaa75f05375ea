#pragma once

#include <any>
#include <nlohmann/json.hpp>
#include <string>

namespace brumbix {

// What the web module and its game packets reach beyond the framework's services: the window module's
// loading overlay and the game's net events (queued, never fired at once). The game wires it at start;
// without it no overlay is shown and no event is raised.
class IWebSignals {
public:
    virtual ~IWebSignals() = default;
    virtual void OpenLoading() = 0;
    virtual void CloseLoading() = 0;
    virtual void FireHttpError(const std::string& text) = 0;                    // NetEvent HTTPError 1001
    virtual void FireHttpFatal(int errorId, const std::any& userData) = 0;      // NetEvent HTTPFatal 1002
    virtual void FireHttpMsg(int messageId, const nlohmann::json& message) = 0; // NetEvent HTTPMSG 1003
    virtual void FireHttpRecvHeart() = 0;                                       // NetEvent HTTPRecvHeart 1004
};

} // namespace brumbix
