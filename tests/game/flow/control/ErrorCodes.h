/*
 * Records error events for as long as an object lives, subscribing in the constructor and
 * unsubscribing in the destructor.
 */
#pragma once

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"

#include <vector>

namespace brumbix::test {

// The codes of every LogicError event, in firing order.
class ErrorCodes {
public:
    ErrorCodes() {
        GameEntry::Event().Subscribe(UIEvent::LogicError, EventHandler::Of<&ErrorCodes::On>(this));
    }
    ~ErrorCodes() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    // The subscription is tied to this object's address, so a copy would receive nothing itself.
    ErrorCodes(const ErrorCodes&) = delete;
    ErrorCodes& operator=(const ErrorCodes&) = delete;

    std::vector<LogicError> codes;

private:
    void On(ObjectRef, const GameEventArgs& e) {
        // A payload of another type fails the cast and is skipped.
        if (const auto* data = dynamic_cast<const EventData<LogicError>*>(&e)) {
            codes.push_back(data->Data);
        }
    }
};

} // namespace brumbix::test
