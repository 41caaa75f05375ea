/*
 * Picks the decoder for an asset's kind and passes on its result, so callers such as Archive need
 * not know the concrete asset types. Text is wrapped directly; the other kinds go to a Decode
 * function that may fail.
 */
#include "host/asset/AssetDecoder.h"

#include "host/asset/ArchiveManifest.h"
#include "host/asset/AudioClipAsset.h"
#include "host/asset/FontAsset.h"
#include "host/asset/JsonAsset.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/asset/TextAsset.h"
#include "host/asset/TextureAsset.h"

namespace brumbix::host {

AssetResult DecodeAsset(AssetKind kind, std::string name, std::span<const std::uint8_t> bytes,
                        const DecodeOptions& options) {
    switch (kind) {
    case AssetKind::Text:
        return std::make_shared<TextAsset>(
            std::move(name), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // These kinds share one JSON decoder, which is given the kind to tell them apart.
    case AssetKind::Template:
    case AssetKind::Scene:
    case AssetKind::Mesh:
    case AssetKind::Animation:
        return JsonAsset::Decode(kind, std::move(name), bytes);
    case AssetKind::Texture:
        return TextureAsset::Decode(std::move(name), bytes);
    case AssetKind::SpriteAtlas:
        return SpriteAtlasAsset::Decode(std::move(name), bytes);
    case AssetKind::AudioClip:
        return AudioClipAsset::Decode(std::move(name), bytes);
    case AssetKind::Font:
        // Fonts are the one kind that uses the options.
        return FontAsset::Decode(std::move(name), bytes, options.resolveFonts);
    case AssetKind::Manifest:
        return ArchiveManifest::Decode(std::move(name), bytes);
    // Any is a wildcard for requests and names no format, so it ends in the failure below.
    case AssetKind::Any:
        break;
    }
    return Fail("no asset kind given");
}

} // namespace brumbix::host
