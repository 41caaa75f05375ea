#pragma once

#include <string>
#include <vector>

namespace brumbix {

// The class names of the game's procedures and scenes, with the one each machine enters first.
struct GameFlowTypeNames {
    std::vector<std::string> ProcedureTypeNames;
    std::string EntranceProcedureTypeName;
    std::vector<std::string> SceneTypeNames;
    std::string EntranceSceneTypeName;
};

// The launch scene's id: the scene machine starts there.
inline constexpr int kLaunchSceneId = 10000;

// Starts the scene machine at the launch scene without user data; a failure is logged at Error.
void StartGameFlow();

// Builds the procedures and the scenes by name and hands them to their modules, then starts the scene
// machine at the launch scene without user data. Every failure is logged at Error; nothing is thrown.
void LaunchGameFlow(const GameFlowTypeNames& names);

} // namespace brumbix
