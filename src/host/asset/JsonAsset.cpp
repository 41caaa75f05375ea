/*
 * Checks that bytes hold a JSON object and wraps them in the asset class for the requested kind,
 * keeping the text beside the tree. Templates are only validated and stored as text, and Json()
 * builds their tree on the first call; the other kinds are parsed in full here.
 */
#include "host/asset/JsonAsset.h"

#include <simdjson.h>

namespace brumbix::host {

const nlohmann::json& JsonAsset::Json() const {
    if (m_Deferred) {
        // Threads that ask at the same time share one parse: the late ones wait until m_Json is
        // filled.
        std::call_once(m_Parsed, [this] { m_Json = nlohmann::json::parse(m_Source, nullptr, false); });
    }
    return m_Json;
}

AssetResult JsonAsset::Decode(AssetKind kind, std::string name, std::span<const std::uint8_t> bytes) {
    std::string source(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (kind == AssetKind::Template) {
        // Only checked here: the template loader parses the text again, faster than a tree is built.
        thread_local simdjson::dom::parser parser;
        std::string_view text = source;
        // A UTF-8 byte order mark is skipped for this check alone; the stored source keeps it.
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        simdjson::dom::element json;
        if (parser.parse(text.data(), text.size()).get(json)) {
            return Fail("not valid JSON");
        }
        if (json.type() != simdjson::dom::element_type::OBJECT) {
            return Fail("not a JSON object");
        }
        return std::make_shared<TemplateAsset>(std::move(name), std::move(source));
    }
    nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) {
        return Fail("not valid JSON");
    }
    if (!json.is_object()) {
        return Fail("not a JSON object");
    }
    switch (kind) {
    case AssetKind::Scene:
        return std::make_shared<SceneAsset>(std::move(name), std::move(json), std::move(source));
    case AssetKind::Mesh:
        return std::make_shared<MeshAsset>(std::move(name), std::move(json), std::move(source));
    case AssetKind::Animation:
        return std::make_shared<AnimationAsset>(std::move(name), std::move(json), std::move(source));
    default:
        return Fail("not a JSON asset kind");
    }
}

} // namespace brumbix::host
