#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// Hands the game over to the login scene; the login scene moves the procedures on.
class ProcedureDefault final : public ProcedureBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
};

} // namespace brumbix
