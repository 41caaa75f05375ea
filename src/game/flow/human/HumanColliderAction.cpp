/*
 * Answers a tap on part of a vehicle model by firing the PlayHumanAnim event with the current role
 * and this collider's action; HumanAnimatorController finds the collider and also handles the
 * event.
 */
#include "game/flow/human/HumanColliderAction.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/event/EventID.h"
#include "game/state/game/GameModel.h"
#include "game/state/role/RoleData.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(HumanColliderAction);

void HumanColliderAction::ReadSettings(host::ComponentSettings& settings) {
    // An absent setting gives 0, which is None and makes PlayHumanAnim do nothing.
    humanAnim = static_cast<EHumanAnim>(settings.Int("humanAnim", 0));
}

void HumanColliderAction::PlayHumanAnim() {
    if (humanAnim == EHumanAnim::None || !GameEntry::Exists() || !GameEntry::HasSlot(ModuleSlot::Model)) {
        return;
    }
    const GameModel* game = GameEntry::Model().GetModel<GameModel>();
    const RoleData* role = game != nullptr ? game->CurrentRole() : nullptr;
    if (role == nullptr || !role->IsFullLevel()) {
        return;
    }
    // Both values are cast to int because OnPlayHumanAnim accepts only an EventData<int, int> and
    // logs an error for any other payload.
    GameEntry::Event().FireNow(this, EventID::PlayHumanAnim, static_cast<int>(role->Id()),
                               static_cast<int>(humanAnim));
}

} // namespace brumbix
