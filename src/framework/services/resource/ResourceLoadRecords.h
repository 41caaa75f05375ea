#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/services/resource/IResourceManager.h"
#include "host/asset/Asset.h"
#include "host/asset/SceneLoader.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace brumbix {

// A request of the built-in resources loader.
class LoadResourceAssetInfo final : public IReference {
public:
    int Priority = 0;
    host::AssetKind AssetType = host::AssetKind::Any;
    std::any UserData;
    float DelaySeconds = 0.0f;
    std::string AssetPath;
    std::int64_t StartTime = 0; // local ticks
    LoadAssetCallback Callback;
    bool IsLoading = false;
    bool IsFinish = false;
    std::shared_ptr<host::Asset> Asset;

    void Clear() override;
};

// A request of the development loader.
class LoadAssetInfo final : public IReference {
public:
    int Priority = 0;
    host::AssetKind AssetType = host::AssetKind::Any;
    std::any UserData;
    float DelaySeconds = 0.0f;
    std::string AssetPath;
    std::int64_t StartTime = 0; // local ticks
    LoadAssetCallback Callback;

    void Clear() override;
};

class LoadSceneInfo final : public IReference {
public:
    int Priority = 0;
    std::any UserData;
    std::int64_t StartTime = 0;
    std::string SceneAssetName;
    std::unique_ptr<host::SceneOperation> AsyncOperation;
    LoadSceneCallback Callback;

    void Clear() override;
};

class UnLoadSceneInfo final : public IReference {
public:
    std::any UserData;
    std::string SceneAssetName;
    std::unique_ptr<host::SceneOperation> AsyncOperation;
    UnloadSceneCallback Callback;

    void Clear() override;
};

// The local time of the wall clock, in ticks, as the records' start times.
std::int64_t RecordNowTicks();

} // namespace brumbix
