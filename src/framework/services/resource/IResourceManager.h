#pragma once

#include "framework/services/resource/EResourceMode.h"
#include "host/asset/Asset.h"
#include "host/asset/AssetKind.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace brumbix {

// The loaded asset (none when it could not be loaded) and the caller's user data, unchanged.
using LoadAssetCallback =
    std::function<void(const std::shared_ptr<host::Asset>& asset, const std::any& userData)>;
// The loaded scene's name (empty when it could not be loaded) and the caller's user data.
using LoadSceneCallback = std::function<void(const std::string& sceneName, const std::any& userData)>;
using UnloadSceneCallback = std::function<void(const std::any& userData)>;
using InitResourcesCallback = std::function<void()>;

// A loader back-end of the asset facade. Paths are logical asset paths
// ("Prefab/UI/Main/UIMainWindow.prefab"); an asset type of Any asks for whatever the path names.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    virtual void Initialize(EResourceMode resourceMode) = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
    virtual void InitResources(InitResourcesCallback callback) = 0;
    virtual void LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority,
                           std::any userData, LoadAssetCallback callback) = 0;
    virtual void LoadScene(const std::string& scenePath, int priority, std::any userData,
                           LoadSceneCallback callback) = 0;
    virtual bool HasAsset(const std::string& assetPath) = 0;
    // False only when the back-end knows its content and nothing there answers the path (a window whose
    // template is not made yet); a back-end that cannot tell says true and lets the load answer.
    virtual bool InContent(const std::string& assetPath) {
        (void)assetPath;
        return true;
    }
    virtual void UnloadAsset(const std::string& assetPath) = 0;
    virtual void UnloadScene(const std::string& scenePath, std::any userData,
                             UnloadSceneCallback callback) = 0;
    virtual void ClearUnusedAsset() = 0;
};

} // namespace brumbix
