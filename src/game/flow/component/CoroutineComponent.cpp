/*
 * On creation, passes the game object that carries this component to the coroutine module, which
 * must already be reachable through GameEntry.
 */
#include "game/flow/component/CoroutineComponent.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/routine/CoroutineManager.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(CoroutineComponent);

void CoroutineComponent::OnCreate() {
    GameEntry::Coroutine().Initialize(GetGameObject());
}

} // namespace brumbix
