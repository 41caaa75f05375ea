#pragma once

#include "host/render/Vector4.h"

#include <string_view>

namespace brumbix::host {

class ComponentSettings;

// A template setting of four numbers (r, g, b, a in 0..1, or a vector); the fallback when absent.
// Anything else records an error on the settings.
Vector4 ColorSetting(ComponentSettings& settings, std::string_view key, Vector4 fallback);

} // namespace brumbix::host
