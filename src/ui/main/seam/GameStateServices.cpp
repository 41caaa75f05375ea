/*
 * Forwards state-model requests to the UI side and keeps no data of its own. Only the Parts module
 * has a control to enter or leave here; other modules pass through without effect.
 */
#include "ui/main/seam/GameStateServices.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/flow/control/part/PartAttrControl.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/widget/WidgetSound.h"

#include <string>

namespace brumbix {

void GameStateServices::EnterControl(EModuleType module) {
    // The other models' controls come with the rules they apply.
    if (module == EModuleType::Parts) {
        GameEntry::Control().GetControl<PartAttrControl>().Enter();
    }
}

void GameStateServices::ExitControl(EModuleType module) {
    // Must cover the same modules as EnterControl, or a control that was entered would never be
    // left.
    if (module == EModuleType::Parts) {
        GameEntry::Control().GetControl<PartAttrControl>().Exit();
    }
}

void GameStateServices::ShowToast(std::string_view text) {
    UIManagerExtend::Toast(std::string(text));
}

void GameStateServices::PlaySound(int soundId) {
    PlayTableSound(soundId);
}

} // namespace brumbix
