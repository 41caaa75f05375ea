/*
 * Reads the fit of each axis as one of two words and keeps it as a bool, true for preferredSize:
 * width in m_Fit[0], height in m_Fit[1].
 */
#include "host/ui/ContentSizeFitter.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"horizontalFit", "verticalFit"});
    m_Fit[0] =
        ReadChoice(settings, "horizontalFit", false, {{"unconstrained", false}, {"preferredSize", true}});
    m_Fit[1] =
        ReadChoice(settings, "verticalFit", false, {{"unconstrained", false}, {"preferredSize", true}});
}

} // namespace brumbix::host
