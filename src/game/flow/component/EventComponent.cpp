/*
 * Forwards both counts to the event module on each call and stores nothing, so the results follow
 * the module's current state.
 */
#include "game/flow/component/EventComponent.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/scene/ComponentRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(EventComponent);

int EventComponent::EventHandlerCount() const {
    return GameEntry::Event().EventHandlerCount();
}

int EventComponent::EventCount() const {
    return GameEntry::Event().EventCount();
}

} // namespace brumbix
