/*
 * Registers the light and reads its colour and intensity, keeping present values for absent keys.
 */
#include "host/view3d/Light.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/view3d/ColorSetting.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Light);

void Light::ReadSettings(ComponentSettings& settings) {
    m_Color = ColorSetting(settings, "color", m_Color);
    m_Intensity = settings.Float("intensity", m_Intensity);
    // Negated so that NaN is reported as well as negative numbers.
    if (!(m_Intensity >= 0.0f)) {
        settings.Fail("\"intensity\" must not be negative");
    }
}

} // namespace brumbix::host
