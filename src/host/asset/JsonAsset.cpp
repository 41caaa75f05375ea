#include "host/asset/JsonAsset.h"

namespace brumbix::host {

AssetResult JsonAsset::Decode(AssetKind kind, std::string name, std::span<const std::uint8_t> bytes) {
    nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) {
        return Fail("not valid JSON");
    }
    if (!json.is_object()) {
        return Fail("not a JSON object");
    }
    std::string source(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (kind) {
    case AssetKind::Template:
        return std::make_shared<TemplateAsset>(std::move(name), std::move(json), std::move(source));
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
