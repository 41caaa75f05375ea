#include "game/flow/scene/HallScene.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/scene/SceneDefine.h"
#include "game/flow/seam/FlowSeams.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(SceneBase, HallScene);

namespace {
constexpr int kGameMusic = 1;
}

int HallScene::Id() const {
    return SceneDefine::Hall;
}

void HallScene::OnEnter(ObjectRef userData) {
    SceneBase::OnEnter(userData);
    IFlowSeams& seams = FlowSeams::Get();
    seams.OpenWindow("UIMainWindow", nullptr);
    seams.OpenWindow("UIBoxFloatWindow", nullptr);
    GameEntry::Procedure().Change(ProcedureDefine::HallMain);
    seams.PlaySound(kGameMusic);
}

} // namespace brumbix
