/*
 * Asks for the login scene as soon as it is entered and adds no work per tick. ProcedureLoadAsset
 * changes to this procedure once its window list is used up.
 */
#include "game/flow/procedure/ProcedureDefault.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/scene/SceneManager.h"
#include "game/flow/scene/SceneDefine.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureDefault);

int ProcedureDefault::Id() const {
    return ProcedureDefine::Default;
}

void ProcedureDefault::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    GameEntry::Scene().Change(SceneDefine::Login);
}

} // namespace brumbix
