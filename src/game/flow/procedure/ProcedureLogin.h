#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// Loads the game scene, sets the current role, restores a backup, enters the game's controls and asks
// for the vehicle model; once it shows, opens the guide window and tells the launch window to finish.
class ProcedureLogin final : public ProcedureBase {
public:
    int Id() const override;

    void LoadSceneFinish();
    void LoadHumanMeshFinish(ObjectRef sender, const GameEventArgs& e);

protected:
    void OnEnter(ObjectRef userData) override;
    void OnExit() override;
};

} // namespace brumbix
