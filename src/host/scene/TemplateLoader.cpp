#include "host/scene/TemplateLoader.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/RectTransform.h"

#include <array>
#include <nlohmann/json.hpp>

namespace brumbix::host {

namespace {

using Json = nlohmann::json;

// Deep enough for any window; a bound so that a damaged file cannot exhaust the stack.
constexpr int kMaxDepth = 100;

constexpr std::array kObjectKeys{"name",     "active", "layer", "tag",        "position",
                                 "rotation", "scale",  "rect",  "components", "children"};
constexpr std::array kRectKeys{"stretch",          "anchorMin", "anchorMax", "pivot",
                               "anchoredPosition", "sizeDelta", "offsetMin", "offsetMax"};

template <std::size_t N>
bool Known(const std::array<const char*, N>& keys, const std::string& key) {
    for (const char* known : keys) {
        if (key == known) {
            return true;
        }
    }
    return false;
}

class Builder {
public:
    explicit Builder(std::string_view assetName) : m_Asset(assetName) {}

    std::unique_ptr<GameObject> BuildRoot(const Json& json) {
        std::string name;
        bool hasRect = false;
        if (!Check(json, "", 0, name, hasRect)) {
            return nullptr;
        }
        auto root = std::make_unique<GameObject>(name, hasRect ? TransformKind::Rect : TransformKind::Plain);
        if (!Fill(json, *root, name, 0)) {
            return nullptr;
        }
        return root;
    }

    const std::string& Error() const { return m_Error; }

private:
    bool Check(const Json& json, const std::string& parentPath, int depth, std::string& name, bool& hasRect) {
        if (depth > kMaxDepth) {
            return Fail(parentPath, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        if (!json.is_object()) {
            return Fail(parentPath, "an object must be a JSON object");
        }
        auto found = json.find("name");
        if (found == json.end() || !found->is_string()) {
            return Fail(parentPath, "an object needs a \"name\" text");
        }
        name = found->get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        for (const auto& [key, value] : json.items()) {
            if (!Known(kObjectKeys, key)) {
                return Fail(path, "unknown key \"" + key + "\"");
            }
        }
        hasRect = json.contains("rect");
        return true;
    }

    bool Fill(const Json& json, GameObject& object, const std::string& path, int depth) {
        ComponentSettings fields(json, path);
        object.SetActive(fields.Bool("active", true));
        object.SetLayer(fields.Int("layer", 0));
        object.SetTag(fields.String("tag"));
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(fields.Vec3("position"));
        const Vector3 rotation = fields.Vec3("rotation");
        if (!(rotation == Vector3())) {
            transform.SetLocalEulerAngles(rotation);
        }
        transform.SetLocalScale(fields.Vec3("scale", Vector3::One()));
        if (!fields.Ok()) {
            return Fail(fields.Error());
        }
        if (RectTransform* rect = object.GetRectTransform();
            rect != nullptr && !ReadRect(json.at("rect"), *rect, path)) {
            return false;
        }
        if (!ReadComponents(json, object, path)) {
            return false;
        }
        auto children = json.find("children");
        if (children == json.end()) {
            return true;
        }
        if (!children->is_array()) {
            return Fail(path, "\"children\" must be an array");
        }
        for (const auto& child : *children) {
            std::string name;
            bool hasRect = false;
            if (!Check(child, path, depth + 1, name, hasRect)) {
                return false;
            }
            GameObject& made = object.CreateChild(name, hasRect ? TransformKind::Rect : TransformKind::Plain);
            if (!Fill(child, made, path + "/" + name, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool ReadRect(const Json& json, RectTransform& rect, const std::string& path) {
        if (!json.is_object()) {
            return Fail(path, "\"rect\" must be an object");
        }
        for (const auto& [key, value] : json.items()) {
            if (!Known(kRectKeys, key)) {
                Fail(path, "unknown rect key \"" + key + "\"");
                return false;
            }
        }
        ComponentSettings fields(json, path + " rect");
        if (fields.Bool("stretch", false)) {
            rect.Stretch();
        }
        rect.SetAnchorMin(fields.Vec2("anchorMin", rect.AnchorMin()));
        rect.SetAnchorMax(fields.Vec2("anchorMax", rect.AnchorMax()));
        rect.SetPivot(fields.Vec2("pivot", rect.Pivot()));
        rect.SetAnchoredPosition(fields.Vec2("anchoredPosition", rect.AnchoredPosition()));
        rect.SetSizeDelta(fields.Vec2("sizeDelta", rect.SizeDelta()));
        if (fields.Has("offsetMin")) {
            rect.SetOffsetMin(fields.Vec2("offsetMin"));
        }
        if (fields.Has("offsetMax")) {
            rect.SetOffsetMax(fields.Vec2("offsetMax"));
        }
        if (!fields.Ok()) {
            Fail(fields.Error());
            return false;
        }
        return true;
    }

    bool ReadComponents(const Json& json, GameObject& object, const std::string& path) {
        auto components = json.find("components");
        if (components == json.end()) {
            return true;
        }
        if (!components->is_array()) {
            Fail(path, "\"components\" must be an array");
            return false;
        }
        std::size_t index = 0;
        for (const auto& entry : *components) {
            const std::string where = path + " component " + std::to_string(index++);
            if (!entry.is_object()) {
                Fail(where, "must be a JSON object");
                return false;
            }
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) {
                Fail(where, "needs a \"type\" text");
                return false;
            }
            const std::string typeName = type->get<std::string>();
            std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
            if (!component) {
                Fail(where, "unknown component type \"" + typeName + "\"");
                return false;
            }
            ComponentSettings settings(entry, where + " (" + typeName + ")");
            component->ReadSettings(settings);
            if (!settings.Ok()) {
                Fail(settings.Error());
                return false;
            }
            object.AddComponent(std::move(component));
        }
        return true;
    }

    bool Fail(const std::string& where, const std::string& what) {
        return Fail(where.empty() ? what : where + ": " + what);
    }
    bool Fail(const std::string& message) {
        if (m_Error.empty()) {
            m_Error = "Template \"" + m_Asset + "\": " + message;
        }
        return false;
    }

    std::string m_Asset;
    std::string m_Error;
};

} // namespace

TemplateLoad LoadTemplate(std::string_view assetName, std::string_view bytes) {
    Json json;
    try {
        json = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        return host::Fail("Template \"" + std::string(assetName) + "\": not valid JSON (" + e.what() + ")");
    }
    Builder builder(assetName);
    std::unique_ptr<GameObject> root;
    try {
        root = builder.BuildRoot(json);
    } catch (const Json::exception& e) {
        // A value the checks above let through that still does not convert.
        return host::Fail("Template \"" + std::string(assetName) + "\": " + e.what());
    }
    if (!root) {
        return host::Fail(builder.Error());
    }
    return std::make_unique<Template>(std::string(assetName), std::move(root));
}

} // namespace brumbix::host
