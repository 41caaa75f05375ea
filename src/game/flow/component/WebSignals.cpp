/*
 * Translates the web module's callbacks into calls on the window module and events in the game.
 * The class holds no state, and each event names the web module, not this object, as its sender.
 */
#include "game/flow/component/WebSignals.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/web/EHttpMsgId.h"
#include "framework/services/web/WebManager.h"
#include "game/state/event/NetEvent.h"

namespace brumbix {

void WebSignals::OpenLoading() {
    GameEntry::UI().OpenLoading();
}

void WebSignals::CloseLoading() {
    GameEntry::UI().CloseLoading();
}

void WebSignals::FireHttpError(const std::string& text) {
    // The text is copied because the caller's reference need not last until a queued event is
    // delivered.
    GameEntry::Event().Fire(&GameEntry::Web(), NetEvent::HTTPError, std::string(text));
}

void WebSignals::FireHttpFatal(int errorId, const std::any& userData) {
    GameEntry::Event().Fire(&GameEntry::Web(), NetEvent::HTTPFatal, int{errorId}, std::any(userData));
}

void WebSignals::FireHttpMsg(int messageId, const nlohmann::json& message) {
    // Parentheses make a plain copy; braces can wrap a JSON value in an array.
    GameEntry::Event().Fire(&GameEntry::Web(), NetEvent::HTTPMSG, static_cast<web::EHttpMsgId>(messageId),
                            nlohmann::json(message));
}

void WebSignals::FireHttpRecvHeart() {
    GameEntry::Event().Fire(&GameEntry::Web(), NetEvent::HTTPRecvHeart);
}

} // namespace brumbix
