#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// Checks no version: hands over to the table loading at once.
class ProcedureCheckAppVersion final : public ProcedureBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
};

} // namespace brumbix
