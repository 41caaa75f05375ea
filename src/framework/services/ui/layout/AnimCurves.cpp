/*
 * Reads an optional easing curve from the settings and publishes the component as the shared
 * instance when it starts.
 */
#include "framework/services/ui/layout/AnimCurves.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

#include <nlohmann/json.hpp>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(AnimCurves);

host::Handle<AnimCurves> AnimCurves::s_Instance;

void AnimCurves::ReadSettings(host::ComponentSettings& settings) {
    // Without the key, SpinCurve keeps the value it already has and nothing is reported.
    if (!settings.Has("SpinCurve")) {
        return;
    }
    if (const host::Result<void> read = SpinCurve.Read(settings.Json()["SpinCurve"]); !read) {
        settings.Fail("\"SpinCurve\": " + read.error());
    }
}

void AnimCurves::OnStart() {
    s_Instance = this;
}

} // namespace brumbix
