/*
 * Plays sounds by Sound-table id along two paths: PlayUISound looks the row up here and passes on
 * only its asset path, while PlayTableSound leaves the row to SoundManagerExtend.
 */
#include "game/flow/sound/TableSound.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/sound/SoundManager.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/table/SoundTable.h"

namespace brumbix {

namespace {

const Tab_Sound* Row(std::int32_t soundId) {
    // Tested first so that kSoundNone costs no lookup and the table is not asked for before
    // GameEntry exists.
    if (soundId == kSoundNone || !GameEntry::Exists()) {
        return nullptr;
    }
    return GameEntry::Table().Sound().Item(soundId);
}

} // namespace

int PlayUISound(std::int32_t soundId) {
    const Tab_Sound* row = Row(soundId);
    if (row == nullptr) {
        return -1;
    }
    return GameEntry::Sound().PlaySound(row->AssetPath(), "UISound");
}

int PlayTableSound(std::int32_t soundId) {
    if (soundId == kSoundNone || !GameEntry::Exists()) {
        return -1;
    }
    return SoundManagerExtend::PlaySound(GameEntry::Sound(), soundId);
}

} // namespace brumbix
