/*
 * Holds the game in this procedure while an offline reward is pending. OnEnter runs the
 * take-and-check step if the offline control is not live yet, and OnExecute polls the reward until
 * it reports false, then changes to EveryDayReward.
 */
#include "game/flow/procedure/ProcedureOffLineReward.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/seam/FlowGame.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureOffLineReward);

int ProcedureOffLineReward::Id() const {
    return ProcedureDefine::OffLineReward;
}

void ProcedureOffLineReward::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    IFlowGame& game = FlowGame::Get();
    // A control that is already live is left alone, so the take-and-check step is not run again
    // from here.
    if (!game.OffLineControlLive()) {
        game.OffLineTakeAndCheck();
    }
}

void ProcedureOffLineReward::OnExecute(float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnExecute(elapseSeconds, realElapseSeconds);
    // With nothing to offer, the first tick already moves on.
    if (!FlowGame::Get().OffLineGetReward()) {
        GameEntry::Procedure().Change(ProcedureDefine::EveryDayReward);
    }
}

} // namespace brumbix
