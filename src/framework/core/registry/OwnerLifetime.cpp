#include "framework/core/registry/OwnerLifetime.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/event/ObjectRef.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "host/scene/World.h"

namespace brumbix {

int BindOwnerLifetime(host::World& world) {
    return world.AddDestroyListener([](const host::HandleTarget& gone) {
        if (!GameEntry::Exists()) {
            return;
        }
        const ObjectRef owner(&gone);
        GameEntry::Timer().RemoveByOwner(owner);
        GameEntry::Event().UnsubscribeOwner(owner);
    });
}

void UnbindOwnerLifetime(host::World& world, int token) {
    if (token >= 0) {
        world.RemoveDestroyListener(token);
    }
}

} // namespace brumbix
