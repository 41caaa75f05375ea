/*
 * Walks the Guide table and saves a record for each row; the record carries the row's id alone, so
 * no step progress is set here.
 */
#include "game/flow/create/GuideCreateControl.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/state/table/GuideTable.h"

namespace brumbix {

void GuideCreateControl::Create() {
    for (const Tab_Guide* row : GameEntry::Table().Guide().GetAll()) {
        JsonData record = JsonData::object();
        record["Id"] = row->Id();
        SaveNewRecord(EModuleType::Guide, record);
    }
}

} // namespace brumbix
