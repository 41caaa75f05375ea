#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// A new player: makes the starting records of the starting role, then logs in.
class ProcedureRegister final : public ProcedureBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
};

} // namespace brumbix
