#include "host/scene/TemplateLoader.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/RectTransform.h"

#include <array>
#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace brumbix::host {

namespace {

namespace dom = simdjson::dom;

// The value as an object or array, held here: the parser's result of a call is a temporary.
dom::object ObjectOf(const dom::element& value) {
    dom::object object;
    [[maybe_unused]] const simdjson::error_code error = value.get_object().get(object);
    return object;
}
dom::array ArrayOf(const dom::element& value) {
    dom::array array;
    [[maybe_unused]] const simdjson::error_code error = value.get_array().get(array);
    return array;
}

// Deep enough for any window; a bound so that a damaged file cannot exhaust the stack.
constexpr int kMaxDepth = 100;

using namespace std::string_view_literals;

constexpr std::array kObjectKeys{"name"sv,     "active"sv, "layer"sv, "tag"sv,        "position"sv,
                                 "rotation"sv, "scale"sv,  "rect"sv,  "components"sv, "children"sv};
constexpr std::array kRectKeys{"stretch"sv,          "anchorMin"sv, "anchorMax"sv, "pivot"sv,
                               "anchoredPosition"sv, "sizeDelta"sv, "offsetMin"sv, "offsetMax"sv};

template <std::size_t N>
bool Known(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::string_view known : keys) {
        if (key == known) {
            return true;
        }
    }
    return false;
}

// The parser of this thread, its buffers kept between templates; a load started while another one on
// the same thread still reads its document (a component reading a template) gets a parser of its own.
class ParserLease {
public:
    ParserLease() : m_Shared(!t_Busy) {
        if (m_Shared) {
            t_Busy = true;
        } else {
            m_Own = std::make_unique<dom::parser>();
        }
    }
    ~ParserLease() {
        if (m_Shared) {
            t_Busy = false;
        }
    }
    ParserLease(const ParserLease&) = delete;
    ParserLease& operator=(const ParserLease&) = delete;

    dom::parser& Get() {
        if (!m_Shared) {
            return *m_Own;
        }
        thread_local dom::parser shared;
        return shared;
    }

private:
    static thread_local bool t_Busy;
    bool m_Shared;
    std::unique_ptr<dom::parser> m_Own;
};

thread_local bool ParserLease::t_Busy = false;

// Where an object sits in the template, spelled out only for an error.
struct Where {
    const Where* parent = nullptr;
    std::string_view name;

    std::string Path() const {
        return parent == nullptr ? std::string(name) : parent->Path() + "/" + std::string(name);
    }
};

// What one object holds beyond its own fields, found in a single pass over its keys.
struct ObjectParts {
    std::string_view name;
    dom::element rect;
    dom::element components;
    dom::element children;
    bool hasRect = false;
    bool hasComponents = false;
    bool hasChildren = false;
};

class Builder {
public:
    explicit Builder(std::string_view assetName) : m_Asset(assetName) {}

    std::unique_ptr<GameObject> BuildRoot(const dom::element& json) {
        ObjectParts parts;
        if (!Check(json, nullptr, 0, parts)) {
            return nullptr;
        }
        auto root = std::make_unique<GameObject>(std::string(parts.name),
                                                 parts.hasRect ? TransformKind::Rect : TransformKind::Plain);
        const Where where{nullptr, parts.name};
        if (!Fill(json, parts, *root, where, 0)) {
            return nullptr;
        }
        return root;
    }

    const std::string& Error() const { return m_Error; }

private:
    // parent: null for the root.
    bool Check(const dom::element& json, const Where* parent, int depth, ObjectParts& parts) {
        const auto parentPath = [parent] { return parent == nullptr ? std::string() : parent->Path(); };
        if (depth > kMaxDepth) {
            return Fail(parentPath(), "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        if (json.type() != dom::element_type::OBJECT) {
            return Fail(parentPath(), "an object must be a JSON object");
        }
        std::string_view unknown;
        bool hasUnknown = false;
        bool hasName = false;
        dom::element name;
        // A repeated key counts once, its last value (as a JSON tree keeps it).
        for (const dom::key_value_pair field : ObjectOf(json)) {
            const std::string_view key = field.key;
            if (key == "name") {
                name = field.value;
                hasName = true;
            } else if (key == "rect") {
                parts.rect = field.value;
                parts.hasRect = true;
            } else if (key == "components") {
                parts.components = field.value;
                parts.hasComponents = true;
            } else if (key == "children") {
                parts.children = field.value;
                parts.hasChildren = true;
            } else if (!hasUnknown && !Known(kObjectKeys, key)) {
                unknown = key;
                hasUnknown = true;
            }
        }
        if (!hasName || name.type() != dom::element_type::STRING) {
            return Fail(parentPath(), "an object needs a \"name\" text");
        }
        parts.name = name.get_string().value_unsafe();
        if (hasUnknown) {
            return Fail(Where{parent, parts.name}.Path(), "unknown key \"" + std::string(unknown) + "\"");
        }
        return true;
    }

    bool Fill(const dom::element& json, const ObjectParts& parts, GameObject& object, const Where& where,
              int depth) {
        ComponentSettings fields(ComponentSettings::Parsed{json}, {});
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
            return Fail(where.Path(), fields.Error());
        }
        if (RectTransform* rect = object.GetRectTransform(); rect != nullptr && !ReadRect(parts.rect, *rect, where)) {
            return false;
        }
        if (parts.hasComponents && !ReadComponents(parts.components, object, where)) {
            return false;
        }
        if (!parts.hasChildren) {
            return true;
        }
        if (parts.children.type() != dom::element_type::ARRAY) {
            return Fail(where.Path(), "\"children\" must be an array");
        }
        for (const dom::element child : ArrayOf(parts.children)) {
            ObjectParts childParts;
            if (!Check(child, &where, depth + 1, childParts)) {
                return false;
            }
            GameObject& made = object.CreateChild(std::string(childParts.name),
                                                  childParts.hasRect ? TransformKind::Rect : TransformKind::Plain);
            if (!Fill(child, childParts, made, Where{&where, childParts.name}, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool ReadRect(const dom::element& json, RectTransform& rect, const Where& where) {
        if (json.type() != dom::element_type::OBJECT) {
            return Fail(where.Path(), "\"rect\" must be an object");
        }
        for (const dom::key_value_pair field : ObjectOf(json)) {
            if (!Known(kRectKeys, field.key)) {
                return Fail(where.Path(), "unknown rect key \"" + std::string(field.key) + "\"");
            }
        }
        ComponentSettings fields(ComponentSettings::Parsed{json}, {});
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
            return Fail(where.Path() + " rect", fields.Error());
        }
        return true;
    }

    bool ReadComponents(const dom::element& components, GameObject& object, const Where& where) {
        if (components.type() != dom::element_type::ARRAY) {
            return Fail(where.Path(), "\"components\" must be an array");
        }
        std::size_t index = 0;
        for (const dom::element entry : ArrayOf(components)) {
            const auto component = [&where, at = index++] { return where.Path() + " component " + std::to_string(at); };
            if (entry.type() != dom::element_type::OBJECT) {
                return Fail(component(), "must be a JSON object");
            }
            dom::element type;
            bool hasType = false;
            for (const dom::key_value_pair field : ObjectOf(entry)) {
                if (field.key == "type") {
                    type = field.value;
                    hasType = true;
                }
            }
            if (!hasType || type.type() != dom::element_type::STRING) {
                return Fail(component(), "needs a \"type\" text");
            }
            const std::string_view typeName = type.get_string().value_unsafe();
            std::unique_ptr<Component> made = ComponentRegistry::Create(typeName);
            if (!made) {
                return Fail(component(), "unknown component type \"" + std::string(typeName) + "\"");
            }
            ComponentSettings settings(ComponentSettings::Parsed{entry}, {});
            made->ReadSettings(settings);
            if (!settings.Ok()) {
                return Fail(component() + " (" + std::string(typeName) + ")", settings.Error());
            }
            object.AddComponent(std::move(made));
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

// Why the bytes are not JSON, in the words of the parser the game's other JSON goes through.
std::string WhyNotJson(std::string_view bytes, simdjson::error_code error) {
    try {
        [[maybe_unused]] const nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& e) {
        return e.what();
    }
    return simdjson::error_message(error);
}

} // namespace

TemplateLoad LoadTemplate(std::string_view assetName, std::string_view bytes) {
    // A byte order mark is no part of the JSON.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    ParserLease parser;
    dom::element json;
    if (const simdjson::error_code error = parser.Get().parse(bytes.data(), bytes.size()).get(json)) {
        return host::Fail("Template \"" + std::string(assetName) + "\": not valid JSON (" +
                          WhyNotJson(bytes, error) + ")");
    }
    Builder builder(assetName);
    std::unique_ptr<GameObject> root;
    try {
        root = builder.BuildRoot(json);
    } catch (const nlohmann::json::exception& e) {
        // A component's own reading of its settings that still does not convert.
        return host::Fail("Template \"" + std::string(assetName) + "\": " + e.what());
    }
    if (!root) {
        return host::Fail(builder.Error());
    }
    return std::make_unique<Template>(std::string(assetName), std::move(root));
}

} // namespace brumbix::host
