/*
 * Builds the game's procedures and scenes from class names, then starts the scene machine at the
 * launch scene. If the scenes were never initialised, that start throws and ends here as an Error
 * line.
 */
#include "framework/services/scene/GameFlowLaunch.h"

#include "framework/core/base/GameException.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/scene/SceneManager.h"

namespace brumbix {

void LaunchGameFlow(const GameFlowTypeNames& names) {
    GameEntry::Procedure().InitializeByName(names.ProcedureTypeNames, names.EntranceProcedureTypeName);
    GameEntry::Scene().InitializeByName(names.SceneTypeNames, names.EntranceSceneTypeName);
    StartGameFlow();
}

void StartGameFlow() {
    try {
        GameEntry::Scene().Start(kLaunchSceneId);
    } catch (const GameException& e) {
        GameEntry::Logger().Error(e.what());
    }
}

} // namespace brumbix
