/*
 * Puts the game's scenes into one state machine and forwards each scene operation to it by id.
 * InitializeByName creates the scenes from registered class names and passes them to Initialize,
 * which creates the machine. The other calls reach it through Machine(), so they throw until then.
 */
#include "framework/services/scene/SceneManager.h"

#include "framework/core/base/GameException.h"
#include "framework/core/fsm/FsmManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"

#include <utility>

namespace brumbix {

SceneManager& GameEntry::Scene() {
    return static_cast<SceneManager&>(Slot(ModuleSlot::Scene));
}

void SceneManager::Initialize(std::vector<std::unique_ptr<SceneBase>> scenes) {
    Fsm<SceneManager>::States states;
    states.reserve(scenes.size());
    for (auto& scene : scenes) {
        states.push_back(std::move(scene));
    }
    // The machine belongs to the state-machine module; only its address is kept here.
    sceneFSM = &GameEntry::FSM().CreateFsm(this, std::move(states));
}

bool SceneManager::InitializeByName(const std::vector<std::string>& typeNames,
                                    std::string_view entranceTypeName) {
    LoggerManager& log = GameEntry::Logger();
    std::vector<std::unique_ptr<SceneBase>> scenes;
    bool hasEntrance = false;
    for (const std::string& name : typeNames) {
        if (name.empty() || !TypeRegistry<SceneBase>::Contains(name)) {
            log.Error("Can not find Scene type '{0}'.", name);
            continue;
        }
        std::unique_ptr<SceneBase> scene = TypeRegistry<SceneBase>::Create(name);
        if (!scene) {
            log.Error("Can not create Scene instance '{0}'.", name);
            continue;
        }
        // Counted only once the instance exists, so an entrance class that is listed but cannot be
        // created is treated as missing. The name only decides whether to initialise; the scene
        // entered first is the id given to Start.
        hasEntrance = hasEntrance || name == entranceTypeName;
        scenes.push_back(std::move(scene));
    }
    // Skipped names alone do not fail the call, but a missing entrance does: the scenes built so
    // far are destroyed on return and no machine is created.
    if (!hasEntrance) {
        log.Error("Entrance Scene is invalid.");
        return false;
    }
    try {
        Initialize(std::move(scenes));
    } catch (const GameException& e) {
        log.Error(e.what());
        return false;
    }
    return true;
}

IFsm<SceneManager>& SceneManager::Machine() const {
    if (sceneFSM == nullptr) {
        throw GameException("You must initialize scene first.");
    }
    return *sceneFSM;
}

void SceneManager::Start(int sceneId, ObjectRef userData) {
    Machine().Start(sceneId, userData);
}

void SceneManager::Change(int sceneId, ObjectRef userData) {
    Machine().Change(sceneId, userData);
}

// The cast gives null for a null state, so callers must check the result.
SceneBase* SceneManager::CurrentScene() const {
    return dynamic_cast<SceneBase*>(Machine().CurrentState());
}

float SceneManager::CurrentSceneTime() const {
    return Machine().CurrentStateTime();
}

bool SceneManager::HasScene(int sceneId) const {
    return Machine().HasState(sceneId);
}

SceneBase* SceneManager::GetScene(int sceneId) const {
    return dynamic_cast<SceneBase*>(Machine().GetState(sceneId));
}

SceneBase* SceneManager::GetLastScene() const {
    return dynamic_cast<SceneBase*>(Machine().LastState());
}

bool SceneManager::IsLastScene(int sceneId) const {
    const SceneBase* last = GetLastScene();
    return last != nullptr && last->Id() == sceneId;
}

} // namespace brumbix
