/*
 * Keeps the procedure names and the entrance name from the settings, then gives both to the
 * procedure module on creation, so the settings must be read first. The current procedure is asked
 * of that module on each call and is not stored here.
 */
#include "game/flow/component/ProcedureComponent.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ProcedureComponent);

void ProcedureComponent::ReadSettings(host::ComponentSettings& settings) {
    m_AvailableProcedureTypeNames = settings.Strings("availableProcedureTypeNames");
    m_EntranceProcedureTypeName = settings.String("entranceProcedureTypeName");
}

void ProcedureComponent::OnCreate() {
    GameEntry::Procedure().InitializeByName(m_AvailableProcedureTypeNames, m_EntranceProcedureTypeName);
}

ProcedureBase* ProcedureComponent::CurrentProcedure() const {
    return GameEntry::Procedure().CurrentProcedure();
}

} // namespace brumbix
