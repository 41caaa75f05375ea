#pragma once

#include "framework/services/web/IWebSignals.h"

namespace brumbix {

// What the web module raises in the game: the window module's loading overlay, and the net events,
// queued with the web module as their sender.
class WebSignals final : public IWebSignals {
public:
    void OpenLoading() override;
    void CloseLoading() override;
    void FireHttpError(const std::string& text) override;
    void FireHttpFatal(int errorId, const std::any& userData) override;
    void FireHttpMsg(int messageId, const nlohmann::json& message) override;
    void FireHttpRecvHeart() override;
};

} // namespace brumbix
