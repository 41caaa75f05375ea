/*
 * Reads a child's layout wishes from its template settings; a preferred width or height left out
 * becomes -1, no wish, so either can be given alone.
 */
#include "host/ui/LayoutElement.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"ignoreLayout", "preferredWidth", "preferredHeight"});
    m_Ignore = settings.Bool("ignoreLayout", false);
    m_Preferred[0] = settings.Float("preferredWidth", -1.0f);
    m_Preferred[1] = settings.Float("preferredHeight", -1.0f);
}

} // namespace brumbix::host
