#include "game/flow/procedure/ProcedureEveryDayReward.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/seam/FlowSeams.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureEveryDayReward);

int ProcedureEveryDayReward::Id() const {
    return ProcedureDefine::EveryDayReward;
}

void ProcedureEveryDayReward::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    if (!m_ControlEntered) {
        m_ControlEntered = true;
        FlowSeams::Get().EveryDayEnter();
    }
}

void ProcedureEveryDayReward::OnExecute(float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnExecute(elapseSeconds, realElapseSeconds);
    IFlowSeams& seams = FlowSeams::Get();
    if (seams.EveryDayGetReward()) {
        return;
    }
    if (seams.HasLimitTimeGift() && !seams.IsUIShow("UIProfitWindow")) {
        seams.OpenWindow("UIProfitWindow", nullptr);
    }
    GameEntry::Procedure().Change(ProcedureDefine::HallMain);
}

} // namespace brumbix
