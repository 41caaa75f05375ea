#pragma once

#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// Loads every game table and moves on once each has reported.
class ProcedureInitTable final : public ProcedureBase {
public:
    int Id() const override;

    void LoadTableFinish() { ++m_CurCount; }
    int MaxCount() const { return m_MaxCount; }
    int CurCount() const { return m_CurCount; }

protected:
    void OnEnter(ObjectRef userData) override;
    void OnExecute(float elapseSeconds, float realElapseSeconds) override;

private:
    int m_MaxCount = 1;
    int m_CurCount = 0;
    bool m_IsFinish = false;
};

} // namespace brumbix
