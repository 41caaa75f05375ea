#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/services/resource/IResourceManager.h"
#include "host/asset/Asset.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {

class BundleResourceManager;

// One request waiting on a parse task.
class TaskParseData final : public IReference {
public:
    std::string AssetPath;
    std::string BundlePath;
    std::any UserData;
    LoadAssetCallback Callback;

    void Clear() override;
};

// Waits for an asset's archive and its dependencies, then extracts the asset (or loads the scene) and
// answers every request waiting for it.
class BundleParseTask final : public IReference {
public:
    std::string AssetPath;
    std::string BundlePath;
    // Archives still awaited: the asset's own first, then its direct dependencies.
    std::vector<std::string> RefList;
    int Priority = 0;
    host::AssetKind AssetType = host::AssetKind::Any;
    std::any UserData;
    LoadAssetCallback Callback;
    bool IsFinish = false;
    bool IsScene = false;
    // What the waiters are answered with.
    std::shared_ptr<host::Asset> BundleData;
    // The extraction has started.
    bool IsLoadFinish = false;
    bool IsWorking = false;
    BundleResourceManager* Manager = nullptr;

    void Start() { IsWorking = true; }
    void AddRef(const std::vector<std::string>& names) {
        RefList.insert(RefList.end(), names.begin(), names.end());
    }
    void Execute();
    void Clear() override;
};

} // namespace brumbix
