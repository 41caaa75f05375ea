#pragma once

#include "host/asset/Asset.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// Which archives each archive needs loaded with it. Stored as the one asset of the manifest archive
// "bundle.assetbundle", under kManifestAssetName, as JSON:
//     {"archives": {"entity/car/car1.assetbundle": ["entity/mesh/box.assetbundle"], ...}}
class ArchiveManifest final : public Asset {
public:
    using Map = std::map<std::string, std::vector<std::string>, std::less<>>;

    static constexpr std::string_view kManifestAssetName = "ArchiveManifest";
    static constexpr std::string_view kTypeName = "ArchiveManifest";

    ArchiveManifest(std::string name, Map archives)
        : Asset(AssetKind::Manifest, std::move(name)), m_Archives(std::move(archives)) {}

    // The archives `archive` depends on directly, in stored order; none for an archive not listed.
    std::vector<std::string> GetDirectDependencies(std::string_view archive) const;
    std::vector<std::string> GetAllAssetBundles() const;

    static std::string ToJson(const Map& archives);
    [[nodiscard]] static AssetResult Decode(std::string name, std::span<const std::uint8_t> bytes);

private:
    Map m_Archives;
};

} // namespace brumbix::host
