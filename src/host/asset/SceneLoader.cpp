#include "host/asset/SceneLoader.h"

#include "host/asset/AssetPaths.h"

#include <algorithm>

namespace brumbix::host {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return ToLowerAscii(a) == ToLowerAscii(b);
}

} // namespace

std::unique_ptr<SceneOperation>
SceneLoader::LoadAsync(std::string name, std::shared_ptr<const SceneAsset> scene, LoadSceneMode mode) {
    if (!scene || name.empty()) {
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        m_Loaded.clear();
    } else {
        std::erase_if(m_Loaded, [&](const LoadedScene& s) { return SameName(s.name, name); });
    }
    m_Loaded.push_back({std::move(name), std::move(scene)});
    return std::make_unique<SceneOperation>();
}

std::unique_ptr<SceneOperation> SceneLoader::UnloadAsync(std::string_view name) {
    auto it = std::find_if(m_Loaded.begin(), m_Loaded.end(),
                           [&](const LoadedScene& s) { return SameName(s.name, name); });
    if (it == m_Loaded.end()) {
        return nullptr;
    }
    m_Loaded.erase(it);
    return std::make_unique<SceneOperation>();
}

bool SceneLoader::IsLoaded(std::string_view name) const {
    return std::any_of(m_Loaded.begin(), m_Loaded.end(),
                       [&](const LoadedScene& s) { return SameName(s.name, name); });
}

} // namespace brumbix::host
