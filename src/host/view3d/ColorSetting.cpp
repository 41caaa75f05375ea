/*
 * Reads a colour or vector setting all or nothing: one bad element gives the whole fallback, never
 * a mix.
 */
#include "host/view3d/ColorSetting.h"

#include "host/scene/ComponentSettings.h"

#include <cmath>
#include <limits>

namespace brumbix::host {

Vector4 ColorSetting(ComponentSettings& settings, std::string_view key, Vector4 fallback) {
    if (!settings.Has(key)) {
        return fallback;
    }
    const nlohmann::json& value = settings.Json().find(key).value();
    float parts[4] = {};
    bool ok = value.is_array() && value.size() == 4;
    // Testing `ok` first keeps a value that is not a four-element array from being indexed.
    for (std::size_t i = 0; ok && i < 4; ++i) {
        // The range is checked as a double, because 1e39 would not fit the float cast below.
        ok = value[i].is_number() && std::abs(value[i].get<double>()) <= std::numeric_limits<float>::max();
        if (ok) {
            parts[i] = static_cast<float>(value[i].get<double>());
        }
    }
    if (!ok) {
        settings.Fail("\"" + std::string(key) + "\" must be four numbers");
        return fallback;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

} // namespace brumbix::host
