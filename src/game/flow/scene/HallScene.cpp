/*
 * Puts up the main game's windows, then changes to HallMain and starts the background music, all
 * on entry.
 */
#include "game/flow/scene/HallScene.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/sound/SoundManager.h"
#include "game/flow/scene/SceneDefine.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(SceneBase, HallScene);

int HallScene::Id() const {
    return SceneDefine::Hall;
}

void HallScene::OnEnter(ObjectRef userData) {
    SceneBase::OnEnter(userData);
    IWindowSeams& windows = WindowSeams::Get();
    // ProcedureLoadAsset preloads this window during start-up; the floating box is not on its
    // list.
    windows.OpenWindow("UIMainWindow", nullptr);
    windows.OpenWindow("UIBoxFloatWindow", nullptr);
    // The change comes after both open calls, so the windows have been requested before
    // ProcedureMain may hand over to the offline reward on entry.
    GameEntry::Procedure().Change(ProcedureDefine::HallMain);
    SoundManagerExtend::PlaySound(GameEntry::Sound(), SoundDefine::GameBG);
}

} // namespace brumbix
