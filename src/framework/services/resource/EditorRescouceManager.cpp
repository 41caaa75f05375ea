/*
 * Answers requests straight from the content folder, with no archive or manifest step. Asset
 * requests wait in m_LoadAssetInfos, and Update reads and answers a limited number per frame in
 * the order they came. Scene requests are checked and passed to m_Scenes, which Update also
 * drives. Initialize must run first, because it creates m_Content; until then Find returns null
 * and asset loads are answered with null.
 */
#include "framework/services/resource/EditorRescouceManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/localization/LocalizationManager.h"
#include "host/CivilTime.h"
#include "host/asset/AssetPaths.h"
#include "host/asset/JsonAsset.h"

namespace brumbix {
namespace {

constexpr std::string_view kBundleRoot = "assets/bundledata/";
constexpr std::string_view kLocalizedRoot = "assets/res/localization/";

// substr cuts the length to what is there, so a text shorter than the prefix compares unequal
// rather than failing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

EditorRescouceManager::EditorRescouceManager(host::SceneLoader& scenes, std::filesystem::path contentFolder,
                                             int loadCountPerFrame)
    : m_Folder(std::move(contentFolder)), m_Scenes(scenes), m_LoadAssetCountPerFrame(loadCountPerFrame) {}

EditorRescouceManager::~EditorRescouceManager() {
    ReleaseAll();
}

void EditorRescouceManager::Initialize(EResourceMode) {
    ReleaseAll();
    m_Content = std::make_unique<host::ContentFolder>(m_Folder);
}

void EditorRescouceManager::Shutdown() {
    ReleaseAll();
}

// Requests still waiting are dropped without their callbacks. m_Content stays until Initialize
// replaces it.
void EditorRescouceManager::ReleaseAll() {
    for (LoadAssetInfo* info : m_LoadAssetInfos) {
        ReferencePool::Release(info);
    }
    m_LoadAssetInfos.clear();
    m_Scenes.Clear();
}

void EditorRescouceManager::InitResources(InitResourcesCallback callback) {
    if (callback) {
        callback();
    }
}

const host::ContentFolder::Entry* EditorRescouceManager::Find(const std::string& developmentPath,
                                                              host::AssetKind kind) const {
    if (!m_Content) {
        return nullptr;
    }
    std::string relative;
    // Development paths become paths relative to the content folder:
    // assets/res/localization/en/a.json gives localization/en/a.json, and
    // assets/bundledata/ui/a.json gives ui/a.json. Any other root gives null.
    if (StartsWith(developmentPath, kLocalizedRoot)) {
        relative = "localization/" + developmentPath.substr(kLocalizedRoot.size());
    } else if (StartsWith(developmentPath, kBundleRoot)) {
        relative = developmentPath.substr(kBundleRoot.size());
    } else {
        return nullptr;
    }
    const host::ContentFolder::Entry* entry = m_Content->FindByPath(relative);
    // Any accepts whatever kind is found; for the rest, an entry of another kind counts as not
    // found.
    return entry != nullptr && (kind == host::AssetKind::Any || entry->kind == kind) ? entry : nullptr;
}

// Nothing is read here: a valid request is queued for Update. An invalid one is logged and dropped
// without a callback.
void EditorRescouceManager::LoadAsset(const std::string& assetPath, host::AssetKind assetType, int priority,
                                      std::any userData, LoadAssetCallback callback) {
    if (assetPath.empty()) {
        GameEntry::Logger().Error("Asset path is invalid.");
        return;
    }
    std::string path = GameEntry::Localization().GetAssetPath(assetPath);
    if (!StartsWith(host::ToLowerAscii(path), "assets/")) {
        GameEntry::Logger().Error("Asset path '{0}' is invalid.", path);
        return;
    }
    if (!callback) {
        GameEntry::Logger().Error("Load asset callback is invalid.");
        return;
    }
    auto* info = ReferencePool::Acquire<LoadAssetInfo>();
    info->Priority = priority;
    info->AssetPath = std::move(path);
    info->StartTime = RecordNowTicks();
    info->DelaySeconds = 0.0f;
    info->Callback = std::move(callback);
    info->AssetType = assetType;
    info->UserData = std::move(userData);
    m_LoadAssetInfos.push_back(info);
}

void EditorRescouceManager::Update(float, float) {
    int answered = 0;
    const std::int64_t now = RecordNowTicks();
    for (std::size_t i = 0; i < m_LoadAssetInfos.size() && answered < m_LoadAssetCountPerFrame;) {
        LoadAssetInfo* info = m_LoadAssetInfos[i];
        const double elapsed = static_cast<double>(now - info->StartTime) / host::kTicksPerSecond;
        // LoadAsset sets a delay of 0, so a request is normally due at the next Update. As now is
        // read once before the loop, a request queued by a callback can have a later StartTime,
        // which makes elapsed negative and leaves it for a later frame.
        if (info->DelaySeconds > elapsed) {
            ++i;
            continue;
        }
        // Taken out before the callback, which may queue requests or shut the loader down;
        // ReleaseAll releases whatever is still listed.
        m_LoadAssetInfos.erase(m_LoadAssetInfos.begin() + static_cast<std::ptrdiff_t>(i));
        std::shared_ptr<host::Asset> asset;
        if (const host::ContentFolder::Entry* entry = Find(info->AssetPath, info->AssetType)) {
            host::AssetResult result = m_Content->Load(*entry);
            if (result) {
                asset = std::move(result).value();
            } else {
                GameEntry::Logger().Error("Asset '{0}' cannot be loaded: {1}", entry->relativePath,
                                          result.error());
            }
        }
        // A missing entry and a failed load both reach the caller as a null asset.
        info->Callback(asset, info->UserData);
        ReferencePool::Release(info);
        ++answered;
    }
    m_Scenes.Update();
}

void EditorRescouceManager::LoadScene(const std::string& scenePath, int priority, std::any userData,
                                      LoadSceneCallback callback) {
    const std::string path =
        scenePath.empty() ? std::string() : GameEntry::Localization().GetAssetPath(scenePath);
    if (!SceneRequests::CheckLoad(scenePath, true, callback, path)) {
        return;
    }
    std::shared_ptr<const host::SceneAsset> scene;
    // The scene content is loaded in this call, not queued as assets are. If no entry is found,
    // m_Scenes still gets the request, with a null scene.
    if (const host::ContentFolder::Entry* entry = Find(path, host::AssetKind::Scene)) {
        scene = SceneRequests::LoadContentScene(*m_Content, *entry);
    }
    m_Scenes.Load(host::FileNameWithoutExtension(path), std::move(scene), priority, std::move(userData),
                  std::move(callback));
}

void EditorRescouceManager::UnloadScene(const std::string& scenePath, std::any userData,
                                        UnloadSceneCallback callback) {
    const std::string path =
        scenePath.empty() ? std::string() : GameEntry::Localization().GetAssetPath(scenePath);
    if (!SceneRequests::CheckUnload(scenePath, callback, path)) {
        return;
    }
    // The scene goes by its file name without folder or extension, as in LoadScene, so the two
    // calls match on that name.
    m_Scenes.Unload(host::FileNameWithoutExtension(path), std::move(userData), std::move(callback));
}

} // namespace brumbix
