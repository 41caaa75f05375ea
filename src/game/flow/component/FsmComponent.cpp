/*
 * Asks the state-machine module for its count on each call and keeps no copy.
 */
#include "game/flow/component/FsmComponent.h"

#include "framework/core/fsm/FsmManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/scene/ComponentRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(FsmComponent);

int FsmComponent::Count() const {
    return GameEntry::FSM().Count();
}

} // namespace brumbix
