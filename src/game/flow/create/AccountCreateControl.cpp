#include "game/flow/create/AccountCreateControl.h"

#include "framework/core/json/DateTime.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/state/table/DefineTable.h"
#include "host/HostServices.h"

namespace brumbix {

namespace {
constexpr std::int32_t kAccountRecordId = 1109;
constexpr std::int32_t kStartCoins = 3;
constexpr std::int32_t kStartDiamonds = 4;
} // namespace

void AccountCreateControl::Create(std::int32_t roleId) {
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
    SaveNewRecord(EModuleType::Account, record);
}

} // namespace brumbix
