#pragma once

#include "framework/core/fsm/FsmState.h"

namespace brumbix {

class ProcedureManager;

// One step of the game's flow, a state of the procedure machine; its Id is the procedure's id.
class ProcedureBase : public FsmState<ProcedureManager> {
public:
    virtual bool CanUseUpdateableResources() const { return false; }
    virtual bool CanUseUI() const { return false; }
};

} // namespace brumbix
