#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// Entered after a prestige or reset backup: wipes the records and the controls and logs in again.
class ProcedureClearGameData final : public ProcedureBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
};

} // namespace brumbix
