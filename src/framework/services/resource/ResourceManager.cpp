/*
 * Chooses one loader back-end by resource mode and forwards asset and scene calls to it.
 * Initialize creates the back-end, Update drives it each frame so that queued requests get
 * answered, and Shutdown destroys it. Between those two points calls pass through; outside them
 * most requests log an error and are dropped without a callback. The scene loader belongs to this
 * object and is lent to each back-end it creates, so loaded scenes do not depend on which back-end
 * is active.
 */
#include "framework/services/resource/ResourceManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/resource/BundleResourceManager.h"
#include "framework/services/resource/EditorRescouceManager.h"
#include "framework/services/resource/ResourceLoadManager.h"
#include "host/HostServices.h"
#include "host/asset/ReadRequest.h"

#ifndef BRUMBIX_CONTENT_DIR_DEFAULT
// Used only when the build defines no folder; being relative, it is resolved against the working
// directory.
#define BRUMBIX_CONTENT_DIR_DEFAULT "content"
#endif

namespace brumbix {

ResourceManager& GameEntry::Resource() {
    // The cast is unchecked: the Resource slot must hold a ResourceManager.
    return static_cast<ResourceManager&>(Slot(ModuleSlot::Resource));
}

// Reads the host's paths and world, so the host must be reachable through GameEntry before this
// object is built.
ResourceManager::ResourceManager()
    : m_ContentFolder(GameEntry::Host().Paths().content.empty()
                          ? std::filesystem::path(BRUMBIX_CONTENT_DIR_DEFAULT)
                          : GameEntry::Host().Paths().content) {
    // Loaded scenes put their objects in the host's world.
    m_Scenes.SetWorld(&GameEntry::Host().SceneWorld());
}

// Members are destroyed in reverse order of declaration, so the back-end goes before the m_Scenes
// it was given.
ResourceManager::~ResourceManager() = default;

// Guards calls that cannot work without a back-end and logs the failure, so callers just return.
bool ResourceManager::CheckLoader() const {
    if (!m_AssetLoader) {
        GameEntry::Logger().Error("Asset Loader is invalid.");
        return false;
    }
    return true;
}

// Assigning the new back-end destroys the previous one without calling its Shutdown, so a back-end
// has to release its pending requests in its destructor, as ResourceLoadManager does.
void ResourceManager::Initialize(EResourceMode resourceMode) {
    switch (resourceMode) {
    case EResourceMode::AssetBundle:
    // Both modes share one back-end class; the mode handed to its Initialize below is what tells
    // them apart.
    case EResourceMode::StreamingAssets:
        // A run on a fixed frame time goes as fast as it can: its reads are waited for, so that they take
        // the same frames in every run.
        m_AssetLoader = std::make_unique<BundleResourceManager>(
            m_Scenes, GameEntry::Host().Time().GetMode() == host::FrameTime::Mode::Fixed
                          ? host::ReadRequestFactory(&host::FileReadRequest::StartAndWait)
                          : host::ReadRequestFactory());
        break;
    case EResourceMode::Editor:
        m_AssetLoader =
            std::make_unique<EditorRescouceManager>(m_Scenes, m_ContentFolder, kEditorLoadsPerFrame);
        break;
    case EResourceMode::Resources:
        m_AssetLoader =
            std::make_unique<ResourceLoadManager>(m_Scenes, m_ContentFolder, kResourcesLoadsPerFrame);
        break;
    }
    // Still null when the mode matched no case and no back-end was set before; nothing is
    // initialised then.
    if (m_AssetLoader) {
        m_AssetLoader->Initialize(resourceMode);
    }
}

void ResourceManager::InitResources(InitResourcesCallback callback) {
    if (CheckLoader()) {
        m_AssetLoader->InitResources(std::move(callback));
    }
}

void ResourceManager::LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority,
                                std::any userData, LoadAssetCallback callback) {
    // Without a back-end the callback is dropped uncalled, and so it is for an empty path below.
    if (!CheckLoader()) {
        return;
    }
    if (assetPath.empty()) {
        GameEntry::Logger().Error("Asset path is invalid.");
        return;
    }
    m_AssetLoader->LoadAsset(assetPath, assetType, priority, std::move(userData), std::move(callback));
}

void ResourceManager::LoadAsset(const std::string& assetPath, std::any userData, LoadAssetCallback callback) {
    LoadAsset(assetPath, host::AssetKind::Any, PriorityDef, std::move(userData), std::move(callback));
}

void ResourceManager::LoadAsset(const std::string& assetPath, host::AssetKind assetType, std::any userData,
                                LoadAssetCallback callback) {
    LoadAsset(assetPath, assetType, PriorityDef, std::move(userData), std::move(callback));
}

void ResourceManager::LoadScene(const std::string& scenePath, int priority, std::any userData,
                                LoadSceneCallback callback) {
    if (CheckLoader()) {
        m_AssetLoader->LoadScene(scenePath, priority, std::move(userData), std::move(callback));
    }
}

bool ResourceManager::HasAsset(const std::string& assetPath) {
    if (assetPath.empty()) {
        // An empty path is simply absent, so this answers without logging, even when there is no
        // back-end.
        return false;
    }
    return CheckLoader() && m_AssetLoader->HasAsset(assetPath);
}

bool ResourceManager::InContent(const std::string& assetPath) const {
    // With no back-end nothing is known about the content, so the answer is true, by the same rule
    // as in IResourceManager, and no error is logged.
    return m_AssetLoader == nullptr || m_AssetLoader->InContent(assetPath);
}

void ResourceManager::UnloadAsset(const std::string& assetPath) {
    if (!assetPath.empty() && CheckLoader()) {
        m_AssetLoader->UnloadAsset(assetPath);
    }
}

void ResourceManager::UnloadScene(const std::string& scenePath, std::any userData,
                                  UnloadSceneCallback callback) {
    if (CheckLoader()) {
        m_AssetLoader->UnloadScene(scenePath, std::move(userData), std::move(callback));
    }
}

void ResourceManager::ClearUnusedAsset() {
    if (CheckLoader()) {
        m_AssetLoader->ClearUnusedAsset();
    }
}

void ResourceManager::Update(float elapseSeconds, float realElapseSeconds) {
    GameModule::Update(elapseSeconds, realElapseSeconds);
    // Tested directly rather than through CheckLoader, which would log an error on every frame
    // before Initialize.
    if (m_AssetLoader) {
        m_AssetLoader->Update(elapseSeconds, realElapseSeconds);
    }
}

void ResourceManager::Shutdown() {
    GameModule::Shutdown();
    if (m_AssetLoader) {
        m_AssetLoader->Shutdown();
    }
    // Later calls now fail in CheckLoader. The content folder and the scene loader remain, so
    // Initialize can create a new back-end.
    m_AssetLoader.reset();
}

} // namespace brumbix
