/*
 * Fills only colour and raycast flag from settings; state tint and shown alpha stay untouched.
 */
#include "host/ui/Graphic.h"

#include "host/ui/UiSettings.h"

namespace brumbix::host {

void Graphic::ReadGraphicSettings(ComponentSettings& settings) {
    m_Color = ReadColor(settings, "color", Color::White());
    m_RaycastTarget = settings.Bool("raycastTarget", true);
}

} // namespace brumbix::host
