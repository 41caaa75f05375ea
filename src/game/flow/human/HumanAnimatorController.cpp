#include "game/flow/human/HumanAnimatorController.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(HumanAnimatorController);

void HumanAnimatorController::ReadSettings(host::ComponentSettings& settings) {
    m_InitActionId = settings.Int("initActionId", m_InitActionId);
}

void HumanAnimatorController::OnStart() {
    SetAction(m_InitActionId);
}

void HumanAnimatorController::SetAction(int id) {
    m_Action = id;
}

void HumanAnimatorController::Init(std::int32_t roleId, int actionId) {
    m_RoleId = roleId;
    m_InitActionId = actionId;
    SetAction(actionId);
}

} // namespace brumbix
