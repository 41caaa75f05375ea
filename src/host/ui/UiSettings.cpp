/*
 * Reads a colour from a component's settings and checks their keys, handing each complaint to
 * Fail.
 */
#include "host/ui/UiSettings.h"

namespace brumbix::host {

Color ReadColor(ComponentSettings& settings, std::string_view key, Color fallback) {
    if (!settings.Has(key)) {
        return fallback;
    }
    const nlohmann::json& value = settings.Json()[std::string(key)];
    if (value.is_string()) {
        Color color = fallback;
        if (!Color::Parse(value.get<std::string>(), color)) {
            settings.Fail("\"" + std::string(key) + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        return color;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Parts start at 1, so an array of three such as [1, 0.5, 0] gets alpha 1.
        float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                settings.Fail("\"" + std::string(key) + "\" must hold numbers");
                // One entry that is no number gives up the whole array, so no half-read colour
                // comes back.
                return fallback;
            }
            parts[i] = value[i].get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    settings.Fail("\"" + std::string(key) + "\" must be a colour \"#RRGGBB\" or [r, g, b, a]");
    return fallback;
}

// Settings that are not an object have no keys and pass without complaint.
void CheckKeys(ComponentSettings& settings, std::initializer_list<std::string_view> known) {
    if (!settings.Json().is_object()) {
        return;
    }
    for (const auto& [key, value] : settings.Json().items()) {
        // Every component may carry this key, so callers need not list it.
        bool found = key == "type";
        for (std::string_view name : known) {
            found = found || key == name;
        }
        if (!found) {
            settings.Fail("unknown key \"" + key + "\"");
            // Stops at the first unknown key, so one call reports at most one.
            return;
        }
    }
}

} // namespace brumbix::host
