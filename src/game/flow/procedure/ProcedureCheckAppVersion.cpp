/*
 * Passes the flow straight on: OnEnter runs the base class's entry first, then asks the procedure
 * manager for InitTable, without handing userData to that call.
 */
#include "game/flow/procedure/ProcedureCheckAppVersion.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureCheckAppVersion);

int ProcedureCheckAppVersion::Id() const {
    return ProcedureDefine::CheckAppVersion;
}

void ProcedureCheckAppVersion::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    GameEntry::Procedure().Change(ProcedureDefine::InitTable);
}

} // namespace brumbix
