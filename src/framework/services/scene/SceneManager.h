#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/fsm/IFsm.h"
#include "framework/core/registry/GameModule.h"
#include "framework/services/scene/SceneBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// Runs the game's top-level scenes as one state machine; the state-machine module steps it. Every
// operation before Initialize throws GameException.
class SceneManager final : public GameModule {
public:
    // Creates the scene machine with these scenes as its states.
    void Initialize(std::vector<std::unique_ptr<SceneBase>> scenes);
    // Builds one scene of each named class (TypeRegistry<SceneBase>) and initialises the module with
    // them, when the entrance class is among them. Failures are logged; false when not initialised.
    bool InitializeByName(const std::vector<std::string>& typeNames, std::string_view entranceTypeName);

    void Start(int sceneId, ObjectRef userData = {});
    void Change(int sceneId, ObjectRef userData = {});
    // Null before the machine starts.
    SceneBase* CurrentScene() const;
    // Scaled seconds spent in the current scene.
    float CurrentSceneTime() const;
    bool HasScene(int sceneId) const;
    // Null when there is no scene of that id.
    SceneBase* GetScene(int sceneId) const;
    // The scene left by the most recent change, or null.
    SceneBase* GetLastScene() const;
    // Whether there is a previous scene and it has that id.
    bool IsLastScene(int sceneId) const;

private:
    IFsm<SceneManager>& Machine() const;

    IFsm<SceneManager>* sceneFSM = nullptr;
};

} // namespace brumbix
