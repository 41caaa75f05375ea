/*
 * Starts the load of all tables and counts their callbacks until the count reaches the number of
 * tables. The callbacks just raise the counter; OnExecute makes the change to LoadAsset.
 */
#include "game/flow/procedure/ProcedureInitTable.h"

#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/config/ProcedureDefine.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureInitTable);

int ProcedureInitTable::Id() const {
    return ProcedureDefine::InitTable;
}

void ProcedureInitTable::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    m_MaxCount = 1;
    m_CurCount = 0;
    // The total is read before loading starts, because callbacks may begin to raise the counter
    // during the next call.
    m_MaxCount = GameEntry::Table().GetTableCount();
    GameEntry::Table().LoadAllTables([this] { LoadTableFinish(); });
}

void ProcedureInitTable::OnExecute(float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnExecute(elapseSeconds, realElapseSeconds);
    // With 3 tables the third callback opens this gate, and m_IsFinish keeps the change from being
    // requested twice.
    if (m_CurCount >= m_MaxCount && !m_IsFinish) {
        m_IsFinish = true;
        GameEntry::Procedure().Change(ProcedureDefine::LoadAsset);
    }
}

} // namespace brumbix
