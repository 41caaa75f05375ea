/*
 * Keeps the list of loaded scenes in step with an optional world that holds their objects. A load
 * first builds a template from the scene's JSON and only then touches the world and the list, so a
 * failed build leaves the earlier scenes as they were. Names are compared in lower case, while the
 * world is addressed by the spelling recorded at load time.
 */
#include "host/asset/SceneLoader.h"

#include "host/Console.h"
#include "host/asset/AssetPaths.h"
#include "host/scene/SceneTemplate.h"
#include "host/scene/World.h"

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
    if (m_World != nullptr) {
        const TemplateLoad built = SceneTemplate(scene->Name(), scene->Json());
        if (!built) {
            ConsolePrint(ConsoleLevel::Error, "Scene " + name + ": " + built.error());
            return nullptr;
        }
        // This must run before the old record is erased below, since the stored spelling is looked
        // up there: with "Menu" loaded, adding "menu" unloads "Menu" from the world.
        if (mode == LoadSceneMode::Additive) {
            UnloadFromWorld(name);
        }
        m_World->LoadScene(name, *built.value(),
                           mode == LoadSceneMode::Single ? SceneLoadMode::Single : SceneLoadMode::Additive);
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
    // The name is a view into the record, so the record is erased only afterwards.
    UnloadFromWorld(it->name);
    m_Loaded.erase(it);
    return std::make_unique<SceneOperation>();
}

void SceneLoader::UnloadFromWorld(std::string_view name) {
    if (m_World == nullptr) {
        return;
    }
    for (const LoadedScene& loaded : m_Loaded) {
        if (SameName(loaded.name, name)) {
            m_World->UnloadScene(loaded.name);
        }
    }
}

bool SceneLoader::IsLoaded(std::string_view name) const {
    return std::any_of(m_Loaded.begin(), m_Loaded.end(),
                       [&](const LoadedScene& s) { return SameName(s.name, name); });
}

} // namespace brumbix::host
