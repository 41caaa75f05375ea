#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// A registered state that nothing changes to.
class ProcedureLoadData final : public ProcedureBase {
public:
    int Id() const override;
};

} // namespace brumbix
