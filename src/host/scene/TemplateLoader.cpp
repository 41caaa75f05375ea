#include "host/scene/TemplateLoader.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/DomValue.h"
#include "host/scene/RectTransform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace brumbix::host {

namespace {

namespace dom = simdjson::dom;

using domvalue::ArrayOf;
using domvalue::ObjectOf;

// Deep enough for any window; a bound so that a damaged file cannot exhaust the stack.
constexpr int kMaxDepth = 100;

using namespace std::string_view_literals;

constexpr std::array kObjectKeys{"name"sv,     "active"sv, "layer"sv, "tag"sv,        "position"sv,
                                 "rotation"sv, "scale"sv,  "rect"sv,  "components"sv, "children"sv};
constexpr std::array kRectKeys{"stretch"sv,          "anchorMin"sv, "anchorMax"sv, "pivot"sv,
                               "anchoredPosition"sv, "sizeDelta"sv, "offsetMin"sv, "offsetMax"sv};

// The key's place in keys; keys.size() for one not known.
template <std::size_t N>
std::size_t KeyIndex(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (key == keys[i]) {
            return i;
        }
    }
    return N;
}

enum ObjectKey : std::size_t {
    kName,
    kActive,
    kLayer,
    kTag,
    kPosition,
    kRotation,
    kScale,
    kRect,
    kComponents,
    kChildren
};
enum RectKey : std::size_t {
    kStretch,
    kAnchorMin,
    kAnchorMax,
    kPivot,
    kAnchoredPosition,
    kSizeDelta,
    kOffsetMin,
    kOffsetMax
};

// A key's value in one object; a repeated key keeps its last value, as a JSON tree does.
struct Field {
    dom::element value;
    bool present = false;
};

template <std::size_t N>
using Fields = std::array<Field, N>;

// An object's and a rect's own fields, read in the words a component's settings use; the first wrong
// value is kept.
class FieldReader {
public:
    bool Bool(const Field& field, std::string_view key, bool fallback) {
        if (!field.present) {
            return fallback;
        }
        if (field.value.type() != dom::element_type::BOOL) {
            return WrongKind(key, "true or false"), fallback;
        }
        return field.value.get_bool().value_unsafe();
    }
    int Int(const Field& field, std::string_view key, int fallback) {
        if (!field.present) {
            return fallback;
        }
        std::int64_t whole = 0;
        if (field.value.type() != dom::element_type::INT64 ||
            (whole = field.value.get_int64().value_unsafe()) < std::numeric_limits<int>::min() ||
            whole > std::numeric_limits<int>::max()) {
            return WrongKind(key, "a whole number"), fallback;
        }
        return static_cast<int>(whole);
    }
    std::string String(const Field& field, std::string_view key) {
        if (!field.present) {
            return {};
        }
        if (field.value.type() != dom::element_type::STRING) {
            return WrongKind(key, "a text"), std::string();
        }
        return std::string(field.value.get_string().value_unsafe());
    }
    Vector2 Vec2(const Field& field, std::string_view key, Vector2 fallback) {
        float parts[2] = {fallback.x, fallback.y};
        if (field.present && !Numbers(field.value, parts, 2)) {
            WrongKind(key, "an array of 2 numbers");
            return fallback;
        }
        return {parts[0], parts[1]};
    }
    Vector3 Vec3(const Field& field, std::string_view key, Vector3 fallback) {
        float parts[3] = {fallback.x, fallback.y, fallback.z};
        if (field.present && !Numbers(field.value, parts, 3)) {
            WrongKind(key, "an array of 3 numbers");
            return fallback;
        }
        return {parts[0], parts[1], parts[2]};
    }

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    static bool Numbers(const dom::element& value, float* out, std::size_t size) {
        if (value.type() != dom::element_type::ARRAY) {
            return false;
        }
        float read[3] = {};
        std::size_t count = 0;
        for (const dom::element item : ArrayOf(value)) {
            if (count == size) {
                return false;
            }
            switch (item.type()) {
            case dom::element_type::INT64:
                read[count] = static_cast<float>(item.get_int64().value_unsafe());
                break;
            case dom::element_type::UINT64:
                read[count] = static_cast<float>(item.get_uint64().value_unsafe());
                break;
            case dom::element_type::DOUBLE:
                read[count] = static_cast<float>(item.get_double().value_unsafe());
                break;
            default:
                return false;
            }
            ++count;
        }
        if (count != size) {
            return false;
        }
        std::copy(read, read + size, out);
        return true;
    }
    void WrongKind(std::string_view key, std::string_view wanted) {
        if (m_Error.empty()) {
            m_Error = "\"" + std::string(key) + "\" must be " + std::string(wanted);
        }
    }

    std::string m_Error;
};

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

// One object's fields, found in a single pass over its keys.
struct ObjectParts {
    std::string_view name;
    Fields<kObjectKeys.size()> fields;

    bool Has(ObjectKey key) const { return fields[key].present; }
    const dom::element& Value(ObjectKey key) const { return fields[key].value; }
};

class Builder {
public:
    explicit Builder(std::string_view assetName) : m_Asset(assetName) {}

    std::unique_ptr<GameObject> BuildRoot(const dom::element& json) {
        ObjectParts parts;
        if (!Check(json, nullptr, 0, parts)) {
            return nullptr;
        }
        auto root = std::make_unique<GameObject>(
            std::string(parts.name), parts.Has(kRect) ? TransformKind::Rect : TransformKind::Plain);
        const Where where{nullptr, parts.name};
        if (!Fill(parts, *root, where, 0)) {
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
        for (const dom::key_value_pair field : ObjectOf(json)) {
            const std::size_t index = KeyIndex(kObjectKeys, field.key);
            if (index < kObjectKeys.size()) {
                parts.fields[index] = {field.value, true};
            } else if (!hasUnknown) {
                unknown = field.key;
                hasUnknown = true;
            }
        }
        if (!parts.Has(kName) || parts.Value(kName).type() != dom::element_type::STRING) {
            return Fail(parentPath(), "an object needs a \"name\" text");
        }
        parts.name = parts.Value(kName).get_string().value_unsafe();
        if (hasUnknown) {
            return Fail(Where{parent, parts.name}.Path(), "unknown key \"" + std::string(unknown) + "\"");
        }
        return true;
    }

    bool Fill(const ObjectParts& parts, GameObject& object, const Where& where, int depth) {
        FieldReader read;
        const auto& fields = parts.fields;
        object.SetActive(read.Bool(fields[kActive], "active", true));
        object.SetLayer(read.Int(fields[kLayer], "layer", 0));
        object.SetTag(read.String(fields[kTag], "tag"));
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(read.Vec3(fields[kPosition], "position", {}));
        const Vector3 rotation = read.Vec3(fields[kRotation], "rotation", {});
        if (!(rotation == Vector3())) {
            transform.SetLocalEulerAngles(rotation);
        }
        transform.SetLocalScale(read.Vec3(fields[kScale], "scale", Vector3::One()));
        if (!read.Ok()) {
            return Fail(where.Path(), read.Error());
        }
        if (RectTransform* rect = object.GetRectTransform();
            rect != nullptr && !ReadRect(parts.Value(kRect), *rect, where)) {
            return false;
        }
        if (parts.Has(kComponents) && !ReadComponents(parts.Value(kComponents), object, where)) {
            return false;
        }
        if (!parts.Has(kChildren)) {
            return true;
        }
        if (parts.Value(kChildren).type() != dom::element_type::ARRAY) {
            return Fail(where.Path(), "\"children\" must be an array");
        }
        for (const dom::element child : ArrayOf(parts.Value(kChildren))) {
            ObjectParts childParts;
            if (!Check(child, &where, depth + 1, childParts)) {
                return false;
            }
            GameObject& made =
                object.CreateChild(std::string(childParts.name),
                                   childParts.Has(kRect) ? TransformKind::Rect : TransformKind::Plain);
            if (!Fill(childParts, made, Where{&where, childParts.name}, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool ReadRect(const dom::element& json, RectTransform& rect, const Where& where) {
        if (json.type() != dom::element_type::OBJECT) {
            return Fail(where.Path(), "\"rect\" must be an object");
        }
        Fields<kRectKeys.size()> fields;
        for (const dom::key_value_pair field : ObjectOf(json)) {
            const std::size_t index = KeyIndex(kRectKeys, field.key);
            if (index == kRectKeys.size()) {
                return Fail(where.Path(), "unknown rect key \"" + std::string(field.key) + "\"");
            }
            fields[index] = {field.value, true};
        }
        FieldReader read;
        if (read.Bool(fields[kStretch], "stretch", false)) {
            rect.Stretch();
        }
        rect.SetAnchorMin(read.Vec2(fields[kAnchorMin], "anchorMin", rect.AnchorMin()));
        rect.SetAnchorMax(read.Vec2(fields[kAnchorMax], "anchorMax", rect.AnchorMax()));
        rect.SetPivot(read.Vec2(fields[kPivot], "pivot", rect.Pivot()));
        rect.SetAnchoredPosition(
            read.Vec2(fields[kAnchoredPosition], "anchoredPosition", rect.AnchoredPosition()));
        rect.SetSizeDelta(read.Vec2(fields[kSizeDelta], "sizeDelta", rect.SizeDelta()));
        if (fields[kOffsetMin].present) {
            rect.SetOffsetMin(read.Vec2(fields[kOffsetMin], "offsetMin", {}));
        }
        if (fields[kOffsetMax].present) {
            rect.SetOffsetMax(read.Vec2(fields[kOffsetMax], "offsetMax", {}));
        }
        if (!read.Ok()) {
            return Fail(where.Path() + " rect", read.Error());
        }
        return true;
    }

    bool ReadComponents(const dom::element& components, GameObject& object, const Where& where) {
        if (components.type() != dom::element_type::ARRAY) {
            return Fail(where.Path(), "\"components\" must be an array");
        }
        std::size_t index = 0;
        for (const dom::element entry : ArrayOf(components)) {
            const auto component = [&where, at = index++] {
                return where.Path() + " component " + std::to_string(at);
            };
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
