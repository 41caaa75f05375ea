/*
 * Settles the daily reward on the way back to the main procedure. OnEnter enters the daily control
 * the first time, and OnExecute then polls the reward on each tick. Once nothing is pending it
 * opens the gift window if needed and changes to HallMain.
 */
#include "game/flow/procedure/ProcedureEveryDayReward.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/seam/FlowGame.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureEveryDayReward);

int ProcedureEveryDayReward::Id() const {
    return ProcedureDefine::EveryDayReward;
}

void ProcedureEveryDayReward::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    // The flag is not reset on exit, so a later stay in this procedure skips EveryDayEnter.
    if (!m_ControlEntered) {
        m_ControlEntered = true;
        FlowGame::Get().EveryDayEnter();
    }
}

void ProcedureEveryDayReward::OnExecute(float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnExecute(elapseSeconds, realElapseSeconds);
    IFlowGame& game = FlowGame::Get();
    // True keeps the procedure here, and the question is put again on the next tick.
    if (game.EveryDayGetReward()) {
        return;
    }
    IWindowSeams& windows = WindowSeams::Get();
    if (game.HasLimitTimeGift() && !windows.IsUIShow("UIProfitWindow")) {
        windows.OpenWindow("UIProfitWindow", nullptr);
    }
    GameEntry::Procedure().Change(ProcedureDefine::HallMain);
}

} // namespace brumbix
