/*
 * Carries requests of the state models up to the flow. EnterControl and ExitControl map the same
 * four module types to their attribute controls and ignore other types. Toasts go to the window
 * seams and sounds to the table sound player. No state is kept between calls.
 */
#include "game/flow/seam/FlowStateServices.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/flow/control/part/PartAttrControl.h"
#include "game/flow/control/refit/RefitAttrControl.h"
#include "game/flow/control/role/RoleAttrControl.h"
#include "game/flow/control/skill/SkillAttrControl.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/flow/sound/TableSound.h"

namespace brumbix {

void FlowStateServices::EnterControl(EModuleType module) {
    // The other models' controls come with the rules they apply.
    if (module == EModuleType::Parts) {
        GameEntry::Control().GetControl<PartAttrControl>().Enter();
    } else if (module == EModuleType::Skill) {
        GameEntry::Control().GetControl<SkillAttrControl>().Enter();
    } else if (module == EModuleType::Refit) {
        GameEntry::Control().GetControl<RefitAttrControl>().Enter();
    } else if (module == EModuleType::Role) {
        GameEntry::Control().GetControl<RoleAttrControl>().Enter();
    }
}

// Mirrors EnterControl branch by branch. A module added to one has to be added to the other, or
// its control is entered and not exited again.
void FlowStateServices::ExitControl(EModuleType module) {
    if (module == EModuleType::Parts) {
        GameEntry::Control().GetControl<PartAttrControl>().Exit();
    } else if (module == EModuleType::Skill) {
        GameEntry::Control().GetControl<SkillAttrControl>().Exit();
    } else if (module == EModuleType::Refit) {
        GameEntry::Control().GetControl<RefitAttrControl>().Exit();
    } else if (module == EModuleType::Role) {
        GameEntry::Control().GetControl<RoleAttrControl>().Exit();
    }
}

void FlowStateServices::ShowToast(std::string_view text) {
    // The seams are fetched at each call, so a toast reaches whichever object is installed at that
    // moment; with none installed it is dropped without a log line.
    WindowSeams::Get().ShowToast(text);
}

void FlowStateServices::PlaySound(int soundId) {
    PlayTableSound(soundId);
}

} // namespace brumbix
