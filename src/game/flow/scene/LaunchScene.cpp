/*
 * Starts the procedure machine with Launch when the scene is entered.
 */
#include "game/flow/scene/LaunchScene.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/scene/SceneDefine.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(SceneBase, LaunchScene);

int LaunchScene::Id() const {
    return SceneDefine::Launch;
}

void LaunchScene::OnEnter(ObjectRef userData) {
    SceneBase::OnEnter(userData);
    // Start gives the machine its first procedure; from there the procedures and scenes move it on
    // with Change.
    GameEntry::Procedure().Start(ProcedureDefine::Launch);
}

} // namespace brumbix
