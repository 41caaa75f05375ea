/*
 * Picks the gift rows out of the Shop table and saves a Gift record for each under the shop row's
 * own id.
 */
#include "game/flow/create/LimitGiftControl.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/state/table/ShopTable.h"

namespace brumbix {

namespace {
constexpr std::int32_t kGiftShopType = 6;
constexpr int kGiftTypeLimitTime = 1;
constexpr int kGiftStatusClose = 1;
} // namespace

void LimitGiftControl::Create() {
    for (const Tab_Shop* row : GameEntry::Table().Shop().GetAll()) {
        // Rows of other shop types get no record, so a table without gift rows saves nothing.
        if (row->Type() != kGiftShopType) {
            continue;
        }
        JsonData record = JsonData::object();
        record["Id"] = row->Id();
        record["GiftType"] = kGiftTypeLimitTime;
        record["GiftStatus"] = kGiftStatusClose;
        SaveNewRecord(EModuleType::Gift, record);
    }
}

} // namespace brumbix
