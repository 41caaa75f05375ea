/*
 * Writes the player's single account record through SaveNewRecord. Create fills it from the Define
 * table, and WasSaved tells a new player from one whose account exists but did not load. Rebuild
 * lays the fields salvaged from the stored text over a new account's values, trying each on a
 * pooled AccountData before keeping it.
 */
#include "game/flow/create/AccountCreateControl.h"

#include "framework/core/json/DateTime.h"
#include "framework/core/json/JsonSalvage.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/model/Pooled.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/state/account/AccountData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/table/DefineTable.h"
#include "host/HostServices.h"

#include <exception>
#include <vector>

namespace brumbix {

namespace {
// Create and Rebuild both write under this fixed id, so a rebuilt account takes the place of the
// damaged one.
constexpr std::int32_t kAccountRecordId = 1109;
// This and the next two are keys into the Define table, not values: kStartCoins is the entry to
// read, not three coins.
constexpr std::int32_t kStartRole = 1;
constexpr std::int32_t kStartCoins = 3;
constexpr std::int32_t kStartDiamonds = 4;

// A role the player holds a record of: the one asked for, else the starting role, else the first held.
std::int32_t HeldRole(std::int32_t wanted) {
    const std::int32_t start = GameEntry::Table().Define().GetInt(kStartRole);
    const RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    // Without the role model nothing can be checked against the held roles, so any wanted id but 0
    // is taken as it is.
    if (roles == nullptr) {
        return wanted != 0 ? wanted : start;
    }
    const std::vector<RoleData*> held = roles->GetUnlockRoles();
    // Wanted 7, start 1 and held {1, 4} give 1; with held {4, 5} neither matches and the first
    // held, 4, is used.
    for (const std::int32_t id : {wanted, start}) {
        for (const RoleData* role : held) {
            if (role->Id() == id) {
                return id;
            }
        }
    }
    return held.empty() ? start : held.front()->Id();
}
} // namespace

JsonData AccountCreateControl::StartingRecord(std::int32_t roleId) {
    const Define_TableLoader& define = GameEntry::Table().Define();
    JsonData record = JsonData::object();
    record["Id"] = kAccountRecordId;
    record["DeviceId"] = GameEntry::Host().System().DeviceName();
    record["CurrentRoleId"] = roleId;
    record["CoinProduceTotal"] = static_cast<double>(define.GetInt(kStartCoins));
    record["DiamondProduceTotal"] = define.GetInt(kStartDiamonds);
    record["IsFinishGuide"] = false;
    record["OnlineTotalTime"] = 0;
    record["RegisterData"] = DateTime::Now();
    return record;
}

void AccountCreateControl::Create(std::int32_t roleId) {
    SaveNewRecord(EModuleType::Account, StartingRecord(roleId));
}

bool AccountCreateControl::WasSaved() const {
    try {
        const std::string list = SettingManagerExtend::GetModule(GameEntry::Setting(), EModuleType::Account);
        return !list.empty() && !Utility::JsonUtils::ToObject<std::vector<std::int32_t>>(list).empty();
    } catch (const std::exception&) {
        // A list that cannot be read still proves an earlier save; false here would make a damaged
        // save look like a new player.
        return true;
    }
}

void AccountCreateControl::Rebuild() {
    std::string stored;
    try {
        stored =
            SettingManagerExtend::GetModuleData(GameEntry::Setting(), EModuleType::Account, kAccountRecordId);
    } catch (const std::exception&) {
        // Not even the stored form reads: nothing of the record is left.
    }
    // Every field an account record has, with a new account's values; a salvaged field replaces its value
    // only when the record reads with it.
    const Pooled<AccountData> probe = AcquirePooled<AccountData>();
    JsonData record = probe->ToJsonData();
    // Role 0 is a placeholder, settled by HeldRole below.
    const JsonData starting = StartingRecord(0);
    for (const auto& [name, value] : starting.items()) {
        record[name] = value;
    }
    const JsonData salvaged = JsonSalvage::Members(stored);
    int kept = 0;
    for (const auto& [name, value] : salvaged.items()) {
        // Id is fixed and IsUpdate is not kept; a name the account record does not have is
        // ignored.
        if (name == "Id" || name == "IsUpdate" || !record.contains(name)) {
            continue;
        }
        // Tried on a copy, so a field that makes Update throw is left out while the fields
        // accepted before it stay.
        JsonData candidate = record;
        candidate[name] = value;
        try {
            probe->Update(&candidate);
            record = std::move(candidate);
            ++kept;
        } catch (const std::exception&) {
        }
    }
    // A role id that is not an integer becomes 0, which lets HeldRole fall back to the starting
    // role.
    const std::int32_t wanted =
        record["CurrentRoleId"].is_number_integer() ? record["CurrentRoleId"].get<std::int32_t>() : 0;
    record["CurrentRoleId"] = HeldRole(wanted);
    record["Id"] = kAccountRecordId;
    record.erase("IsUpdate");
    // IsUpdate is already erased, so size minus 1 leaves out just Id, as kept does: a record of 20
    // members is reported as "of 19".
    GameEntry::Logger().Error("The account cannot be read but the player's other records are saved: rebuilt "
                              "it from its damaged record ({0} of {1} fields read, the rest as for a new "
                              "account); no other record is changed.",
                              kept, static_cast<int>(record.size()) - 1);
    SaveNewRecord(EModuleType::Account, record);
}

} // namespace brumbix
