/*
 * Registers a procedure under the LoadModuleData id and leaves its entry, ticks and exit to
 * ProcedureBase.
 */
#include "game/flow/procedure/ProcedureLoadData.h"

#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureLoadData);

int ProcedureLoadData::Id() const {
    return ProcedureDefine::LoadModuleData;
}

} // namespace brumbix
