/*
 * Saves a Refit record in locked status for each Remould row of a role. A role without such rows
 * gets no records, and the caller is not told.
 */
#include "game/flow/create/RefitCreateControl.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/state/table/RemouldTable.h"

namespace brumbix {

namespace {
constexpr int kRefitStatusLock = 1;
}

void RefitCreateControl::Create(std::int32_t roleId) {
    for (const Tab_Remould* row : GameEntry::Table().Remould().GetRefitsByRoleId(roleId)) {
        JsonData record = JsonData::object();
        record["Id"] = row->Id();
        record["RefitStatus"] = kRefitStatusLock;
        SaveNewRecord(EModuleType::Refit, record);
    }
}

} // namespace brumbix
