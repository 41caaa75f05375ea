#pragma once

#include "host/asset/JsonAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

class World;

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load or unload, polled once per frame.
class SceneOperation {
public:
    bool IsDone() const { return m_Done; }

private:
    bool m_Done = true;
};

// The scenes that are loaded, by name (in any case), with their content. Single replaces every loaded
// scene; Additive adds one (or replaces the one of the same name). A scene whose objects do not build
// is not loaded.
class SceneLoader {
public:
    // The world that a loaded scene's objects are made in; without one only the records are kept.
    void SetWorld(World* world) { m_World = world; }

    struct LoadedScene {
        std::string name;
        std::shared_ptr<const SceneAsset> scene;
    };

    // None when there is no scene to load.
    std::unique_ptr<SceneOperation> LoadAsync(std::string name, std::shared_ptr<const SceneAsset> scene,
                                              LoadSceneMode mode);
    // None when no scene of that name is loaded.
    std::unique_ptr<SceneOperation> UnloadAsync(std::string_view name);

    bool IsLoaded(std::string_view name) const;
    const std::vector<LoadedScene>& Loaded() const { return m_Loaded; }

private:
    void UnloadFromWorld(std::string_view name);

    std::vector<LoadedScene> m_Loaded;
    World* m_World = nullptr;
};

} // namespace brumbix::host
