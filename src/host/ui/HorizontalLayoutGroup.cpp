/*
 * Checks the setting names and leaves the reading to ReadLinearSettings; a further linear setting
 * has to be added to the key list here as well.
 */
#include "host/ui/HorizontalLayoutGroup.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"padding", "childAlignment", "spacing", "childControlWidth", "childControlHeight",
                         "childForceExpandWidth", "childForceExpandHeight"});
    ReadLinearSettings(settings);
}

} // namespace brumbix::host
