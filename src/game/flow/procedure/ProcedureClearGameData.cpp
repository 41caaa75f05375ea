/*
 * Empties the models and then the controls, raises ResetGame and asks for the login scene, all
 * within OnEnter.
 */
#include "game/flow/procedure/ProcedureClearGameData.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/scene/SceneManager.h"
#include "game/flow/scene/SceneDefine.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/event/UIEvent.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureClearGameData);

int ProcedureClearGameData::Id() const {
    return ProcedureDefine::ClearGameData;
}

void ProcedureClearGameData::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    GameEntry::Model().Clear();
    GameEntry::Control().Clear();
    // The event goes out after both clears and before the scene change is requested, so a handler
    // run from this call finds the models and controls already cleared.
    GameEntry::Event().FireNow(this, UIEvent::ResetGame);
    GameEntry::Scene().Change(SceneDefine::Login);
}

} // namespace brumbix
