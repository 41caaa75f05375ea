#pragma once

#include "host/scene/Vector2.h"
#include "host/scene/Vector3.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace simdjson::dom {
class element;
}

namespace brumbix::host {

// One component's entry of a template, for its ReadSettings. Each getter gives the fallback when the key
// is absent; a value of the wrong kind records an error (naming the key) and the template does not load.
// The template loader hands entries straight from its parser's document; Json() converts one on first use,
// so that only settings of a shape of their own pay for a JSON tree.
class ComponentSettings {
public:
    // An entry of the template loader's parsed document, which must outlive the settings.
    struct Parsed {
        const simdjson::dom::element& entry;
    };

    ComponentSettings(const nlohmann::json& json, std::string where);
    ComponentSettings(Parsed parsed, std::string where);
    ~ComponentSettings();
    ComponentSettings(const ComponentSettings&) = delete;
    ComponentSettings& operator=(const ComponentSettings&) = delete;

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback);
    int Int(std::string_view key, int fallback);
    float Float(std::string_view key, float fallback);
    std::string String(std::string_view key, std::string fallback = {});
    Vector2 Vec2(std::string_view key, Vector2 fallback = {});
    Vector3 Vec3(std::string_view key, Vector3 fallback = {});
    std::vector<std::string> Strings(std::string_view key);

    // The whole entry, for settings of a shape of their own.
    const nlohmann::json& Json() const;
    // Records an error in the component's own words; the first one is kept.
    void Fail(std::string_view message);
    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }

private:
    template <class Read>
    auto Visit(std::string_view key, Read&& read) const;
    void WrongKind(std::string_view key, std::string_view wanted);

    const nlohmann::json* m_Json = nullptr;
    const simdjson::dom::element* m_Entry = nullptr;
    mutable std::unique_ptr<nlohmann::json> m_Converted;
    std::string m_Where;
    std::string m_Error;
};

// The parser's value as the JSON tree nlohmann would have read from the same text.
nlohmann::json ToJson(const simdjson::dom::element& value);

} // namespace brumbix::host
