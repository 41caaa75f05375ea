/*
 * Preloads a short list of windows as a chain: LoadUIAsset starts one, its callback LoadUIFinish
 * calls LoadUIAsset again, and the end of the list changes to the Default procedure. No tick is
 * involved, so each step depends on the previous callback arriving.
 */
#include "game/flow/procedure/ProcedureLoadAsset.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/sound/SoundManager.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureLoadAsset);

int ProcedureLoadAsset::Id() const {
    return ProcedureDefine::LoadAsset;
}

void ProcedureLoadAsset::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    m_Index = 0;
    SoundManagerExtend::PlaySound(GameEntry::Sound(), SoundDefine::Loading);
    m_UIPathList.emplace_back("UIMainWindow");
    m_UIPathList.emplace_back("UIMainPartListWindow");
    m_UIPathList.emplace_back("UIMainSkillListWindow");
    LoadUIAsset();
}

void ProcedureLoadAsset::LoadUIAsset() {
    // With three names the calls see index 0, 1 and 2 and load a window each; the fourth sees 3
    // and moves on.
    if (m_Index >= m_UIPathList.size()) {
        GameEntry::Procedure().Change(ProcedureDefine::Default);
        return;
    }
    // A copy, because a callback that runs at once could reach the end of the list and OnExit,
    // which clears the vector.
    const std::string name = m_UIPathList[m_Index];
    // Advanced before the preload, so a callback that runs at once takes the next name and not the
    // same one again.
    ++m_Index;
    WindowSeams::Get().PreloadWindow(name, [this] { LoadUIFinish(); });
}

void ProcedureLoadAsset::LoadUIFinish() {
    LoadUIAsset();
}

void ProcedureLoadAsset::OnExit() {
    // OnEnter appends to the list, so names left here would be loaded again on a second entry.
    m_UIPathList.clear();
    ProcedureBase::OnExit();
}

} // namespace brumbix
