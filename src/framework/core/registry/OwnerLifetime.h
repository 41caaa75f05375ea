#pragma once

namespace brumbix {

namespace host {
class World;
}

// Ties the timers and event handlers an object or component owns to its life: when the host destroys it,
// they go with it. Returns the token to unbind with.
int BindOwnerLifetime(host::World& world);
void UnbindOwnerLifetime(host::World& world, int token);

} // namespace brumbix
