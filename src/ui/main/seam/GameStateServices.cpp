#include "ui/main/seam/GameStateServices.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/sound/PlaySoundParams.h"
#include "framework/services/sound/SoundManager.h"
#include "game/flow/control/part/PartAttrControl.h"
#include "game/state/table/SoundTable.h"
#include "ui/main/dialog/UIManagerExtend.h"

#include <string>

namespace brumbix {

void GameStateServices::EnterControl(EModuleType module) {
    // The other models' controls come with the rules they apply.
    if (module == EModuleType::Parts) {
        GameEntry::Control().GetControl<PartAttrControl>().Enter();
    }
}

void GameStateServices::ExitControl(EModuleType module) {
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

int GameStateServices::PlayTableSound(int soundId) {
    const Sound_TableLoader& table = GameEntry::Table().Sound();
    if (!table.Contains(soundId)) {
        return 0;
    }
    const Tab_Sound* row = table.Item(soundId);
    auto* params = ReferencePool::Acquire<PlaySoundParams>();
    params->SetPriority(row->Priority());
    params->SetLoop(row->Loop());
    params->SetVolumeInSoundGroup(row->Volume());
    return GameEntry::Sound().PlaySound(row->AssetPath(), row->GroupName(), params, {});
}

} // namespace brumbix
