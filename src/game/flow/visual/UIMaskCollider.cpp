/*
 * Registers the component; its behaviour is entirely in the header.
 */
#include "game/flow/visual/UIMaskCollider.h"

#include "host/scene/ComponentRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(UIMaskCollider);

} // namespace brumbix
