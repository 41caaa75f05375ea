/*
 * Registers the component, a pure marker with no settings or state.
 */
#include "host/ui/ViewPassThrough.h"

#include "host/scene/ComponentRegistry.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(ViewPassThrough);

} // namespace brumbix::host
