#pragma once

#include "framework/services/resource/ResourceLoadRecords.h"
#include "host/asset/ContentFolder.h"
#include "host/asset/JsonAsset.h"
#include "host/asset/SceneLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {

// Scene loads and unloads of the two built-in loaders, answered from their per-frame update.
class SceneRequests {
public:
    explicit SceneRequests(host::SceneLoader& scenes) : m_Scenes(scenes) {}
    ~SceneRequests() { Clear(); }
    SceneRequests(const SceneRequests&) = delete;
    SceneRequests& operator=(const SceneRequests&) = delete;

    // The checks of both calls, each logging its message and refusing.
    static bool CheckLoad(const std::string& scenePath, bool needsRootPrefix,
                          const LoadSceneCallback& callback, const std::string& loaderPath);
    static bool CheckUnload(const std::string& scenePath, const UnloadSceneCallback& callback,
                            const std::string& loaderPath);
    // Reads a scene file of a content folder read in place; none, with an Error line, when it is damaged.
    static std::shared_ptr<const host::SceneAsset> LoadContentScene(host::ContentFolder& content,
                                                                    const host::ContentFolder::Entry& entry);

    // Loads the scene named `name` in place of every loaded one; a scene that cannot be found is logged and
    // never answered.
    void Load(const std::string& name, std::shared_ptr<const host::SceneAsset> scene, int priority,
              std::any userData, LoadSceneCallback callback);
    void Unload(const std::string& name, std::any userData, UnloadSceneCallback callback);
    // Answers the loads, then the unloads, whose operations are done.
    void Update();
    void Clear();

private:
    host::SceneLoader& m_Scenes;
    std::vector<LoadSceneInfo*> m_LoadSceneInfos;
    std::vector<UnLoadSceneInfo*> m_UnLoadSceneInfos;
};

} // namespace brumbix
