#pragma once

#include "host/scene/TemplateLoader.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace brumbix::host {

// A scene file is one JSON object: {"name": "Game", "objects": [objects in the template format]}, its
// template a root of the scene's name whose children are those objects, in order (other keys are the
// loaders' to read). A scene without "objects" is one object tree in the template format.
[[nodiscard]] TemplateLoad SceneTemplate(std::string_view assetName, const nlohmann::json& scene);

} // namespace brumbix::host
