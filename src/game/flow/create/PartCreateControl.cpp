/*
 * Builds a role's Parts and System records from its Culture rows. One pass gathers everything in
 * memory: each row becomes a part, and its id joins the list of its system. Saving starts after
 * that pass, so each system is written once with its full part list.
 */
#include "game/flow/create/PartCreateControl.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"

#include <vector>

namespace brumbix {

namespace {
// A key into the Define table; the threshold itself is the value read there.
constexpr std::int32_t kHighQualityFromSystem = 15;

struct SystemRecord {
    std::int32_t Id = 0;
    std::int32_t Sort = 0;
    int QualityLevel = 1;
    std::vector<std::int32_t> PartsList;
};
} // namespace

bool PartCreateControl::CreatePartsByRoleId(std::int32_t roleId) {
    const std::vector<const Tab_Culture*> rows = GameEntry::Table().Culture().GetPartsByRoleId(roleId);
    if (rows.empty()) {
        GameEntry::Logger().Warning("角色Id:{0} 部件信息为空", roleId);
        return false;
    }
    const std::int32_t highFrom = GameEntry::Table().Define().GetInt(kHighQualityFromSystem);
    std::vector<JsonData> parts;
    std::vector<SystemRecord> systems;
    parts.reserve(rows.size());
    for (const Tab_Culture* row : rows) {
        // Role 3 with system 7 gives 307. System numbers must stay below 100: system 107 of role 3
        // would give 407, the id of system 7 of role 4.
        const std::int32_t systemId = roleId * 100 + row->System();
        // The threshold itself is still low: with highFrom 4, system 4 gets quality 1 and system 5
        // gets 2.
        const int quality = row->System() > highFrom ? 2 : 1;
        const std::string& unlock = row->PartUnlock();
        JsonData part = JsonData::object();
        part["Id"] = row->Id();
        part["RoleId"] = roleId;
        part["SystemId"] = systemId;
        part["CurrentLevel"] = 0;
        part["QualityLevel"] = quality;
        // An unlock text that is empty or "0" means the part starts open.
        part["IsLock"] = !unlock.empty() && unlock != "0";
        parts.push_back(std::move(part));

        SystemRecord* system = nullptr;
        for (SystemRecord& seen : systems) {
            if (seen.Id == systemId) {
                system = &seen;
            }
        }
        if (system == nullptr) {
            systems.push_back(SystemRecord{systemId, row->System(), quality, {}});
            // Taken after push_back, which may move the vector's elements, and not kept beyond
            // this row.
            system = &systems.back();
        }
        system->PartsList.push_back(row->Id());
    }
    for (const JsonData& part : parts) {
        SaveNewRecord(EModuleType::Parts, part);
    }
    for (const SystemRecord& system : systems) {
        JsonData record = JsonData::object();
        record["Id"] = system.Id;
        record["RoleId"] = roleId;
        record["Sort"] = system.Sort;
        record["QualityLevel"] = system.QualityLevel;
        record["PartsList"] = system.PartsList;
        SaveNewRecord(EModuleType::System, record);
    }
    return true;
}

} // namespace brumbix
