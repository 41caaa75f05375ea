#pragma once

#include "framework/core/pool/IReference.h"

#include <string>

namespace brumbix {

// One entry of the asset list: a logical asset path and the archive that holds it (without ".assetbundle").
class AssetData final : public IReference {
public:
    std::string AssetPath;
    std::string BundlePath;

    void Clear() override {
        AssetPath.clear();
        BundlePath.clear();
    }
};

} // namespace brumbix
