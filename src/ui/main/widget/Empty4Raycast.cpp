/*
 * Reads the single setting of this invisible graphic: it is a raycast target unless the template
 * says otherwise.
 */
#include "ui/main/widget/Empty4Raycast.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/ui/UiSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(Empty4Raycast);

void Empty4Raycast::ReadSettings(host::ComponentSettings& settings) {
    host::CheckKeys(settings, {"raycastTarget"});
    SetRaycastTarget(settings.Bool("raycastTarget", true));
}

} // namespace brumbix
