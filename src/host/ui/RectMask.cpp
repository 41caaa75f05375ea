/*
 * Registers the mask and gives CheckKeys an empty list, as it takes no settings.
 */
#include "host/ui/RectMask.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(RectMask);

void RectMask::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {});
}

} // namespace brumbix::host
