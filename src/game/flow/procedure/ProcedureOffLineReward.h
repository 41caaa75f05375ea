#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// Offers the earnings made while the game was closed, and waits until that offer is settled.
class ProcedureOffLineReward final : public ProcedureBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
    void OnExecute(float elapseSeconds, float realElapseSeconds) override;
};

} // namespace brumbix
