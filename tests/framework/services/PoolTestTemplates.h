#pragma once

#include "host/asset/JsonAsset.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace brumbix::test {

// A loaded template asset of one object named `name`, carrying a NormalEffect of `duration` seconds
// (none when negative).
inline std::shared_ptr<host::TemplateAsset> EffectTemplate(const std::string& name, float duration) {
    nlohmann::json root = {{"name", name}, {"children", {{{"name", "Glow"}}}}};
    if (duration >= 0.0f) {
        root["components"] = {{{"type", "NormalEffect"}, {"duration", duration}}};
    }
    return std::make_shared<host::TemplateAsset>(name, root, root.dump());
}

} // namespace brumbix::test
