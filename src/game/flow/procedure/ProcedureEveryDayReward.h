#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// Offers the daily login reward (its control is entered once per process), then the limited-time gift.
class ProcedureEveryDayReward final : public ProcedureBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
    void OnExecute(float elapseSeconds, float realElapseSeconds) override;

private:
    bool m_ControlEntered = false;
};

} // namespace brumbix
