#pragma once

#include "host/render/Color.h"
#include "host/scene/ComponentSettings.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace brumbix::host {

// Readers for the settings UI components take from templates, on top of ComponentSettings.

// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] in 0..1.
Color ReadColor(ComponentSettings& settings, std::string_view key, Color fallback);

// A name from the list; any other text fails, naming the choices.
template <class E>
E ReadChoice(ComponentSettings& settings, std::string_view key, E fallback,
             std::initializer_list<std::pair<const char*, E>> choices) {
    if (!settings.Has(key)) {
        return fallback;
    }
    const std::string name = settings.String(key);
    for (const auto& [text, value] : choices) {
        if (name == text) {
            return value;
        }
    }
    std::string known;
    for (const auto& choice : choices) {
        known += (known.empty() ? "\"" : ", \"") + std::string(choice.first) + "\"";
    }
    settings.Fail("\"" + std::string(key) + "\" must be one of " + known);
    return fallback;
}

// Fails on a key the component does not read ("type" is always allowed), so that a misspelt setting
// does not pass unseen.
void CheckKeys(ComponentSettings& settings, std::initializer_list<std::string_view> known);

} // namespace brumbix::host
