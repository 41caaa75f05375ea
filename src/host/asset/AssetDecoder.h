#pragma once

#include "host/asset/Asset.h"

#include <cstdint>
#include <span>
#include <string>

namespace brumbix::host {

struct DecodeOptions {
    // False: a font is only checked to name a family, not looked for among the system's fonts.
    bool resolveFonts = true;
};

// Turns stored bytes into an asset of the kind. Damaged bytes give none and the reason; nothing throws.
[[nodiscard]] AssetResult DecodeAsset(AssetKind kind, std::string name, std::span<const std::uint8_t> bytes,
                                      const DecodeOptions& options = {});

} // namespace brumbix::host
