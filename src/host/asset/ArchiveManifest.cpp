/*
 * Converts the table of archive dependencies to and from JSON and answers lookups in it. ToJson
 * writes the form that Decode reads back, and Decode refuses the whole manifest if one list is
 * malformed, so a manifest it returns is complete.
 */
#include "host/asset/ArchiveManifest.h"

#include <nlohmann/json.hpp>

namespace brumbix::host {

std::vector<std::string> ArchiveManifest::GetDirectDependencies(std::string_view archive) const {
    auto it = m_Archives.find(archive);
    return it == m_Archives.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> ArchiveManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    // The map is sorted, so the names come out in byte order, not in the order of the JSON text.
    names.reserve(m_Archives.size());
    for (const auto& [name, deps] : m_Archives) {
        names.push_back(name);
    }
    return names;
}

std::string ArchiveManifest::ToJson(const Map& archives) {
    // Starting from an empty object keeps the "archives" member present even for an empty map;
    // Decode fails without it.
    nlohmann::json doc = {{"archives", nlohmann::json::object()}};
    for (const auto& [name, deps] : archives) {
        doc["archives"][name] = deps;
    }
    return doc.dump(1, '\t');
}

AssetResult ArchiveManifest::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the failure below.
    const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    auto archives = doc.is_object() ? doc.find("archives") : doc.end();
    if (!doc.is_object() || archives == doc.end() || !archives->is_object()) {
        return Fail("the manifest has no \"archives\" object");
    }
    Map map;
    for (const auto& [archive, deps] : archives->items()) {
        if (!deps.is_array()) {
            return Fail("the dependencies of \"" + archive + "\" are not a list");
        }
        std::vector<std::string> names;
        for (const auto& dep : deps) {
            if (!dep.is_string()) {
                return Fail("a dependency of \"" + archive + "\" is not a text");
            }
            names.push_back(dep.get<std::string>());
        }
        map.emplace(archive, std::move(names));
    }
    return std::make_shared<ArchiveManifest>(std::move(name), std::move(map));
}

} // namespace brumbix::host
