#include "host/scene/SceneTemplate.h"

#include <string>

namespace brumbix::host {

TemplateLoad SceneTemplate(std::string_view assetName, const nlohmann::json& scene) {
    if (!scene.is_object()) {
        return Fail(std::string(assetName) + ": a scene is one JSON object");
    }
    if (!scene.contains("objects")) {
        // Written as one object tree, its root standing for the scene.
        return LoadTemplate(assetName, scene.dump());
    }
    nlohmann::json root = nlohmann::json::object();
    const auto name = scene.find("name");
    root["name"] =
        name != scene.end() && name->is_string() ? name->get<std::string>() : std::string(assetName);
    const auto objects = scene.find("objects");
    if (!objects->is_array()) {
        return Fail(std::string(assetName) + ": \"objects\" must be an array");
    }
    root["children"] = *objects;
    return LoadTemplate(assetName, root.dump());
}

} // namespace brumbix::host
