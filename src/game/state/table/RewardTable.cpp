/*
 * Reads the login rewards, keyed by day instead of a separate id, and turns their item texts into
 * items through ReadItemList.
 */
#include "game/state/table/RewardTable.h"

#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/table/TableItems.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Reward_TableLoader);

void Tab_Reward::ReadTable(const TableRow& row, TableMap<Tab_Reward>& tableMap) {
    row.Require(3);
    auto t = std::make_unique<Tab_Reward>();
    t->m_Day = row.Int(1);
    t->m_Reward = row.Text(3);
    const std::int32_t id = t->m_Day;
    tableMap.Add(id, std::move(t));
}

std::map<std::int32_t, Pooled<ItemInfo>> Reward_TableLoader::GetEveryDayRewardItems() const {
    std::map<std::int32_t, Pooled<ItemInfo>> rewards;
    for (const auto& row : tableMap.Rows()) {
        ItemList items = ReadItemList(row->Reward(), GetTableName(), row->Day());
        if (!items.empty()) {
            // Only the first item is moved out; the rest of the list goes away with items. For
            // "1*5;2*3" the day gets 5 of item 1. emplace keeps the earlier entry if a day occurs
            // twice.
            rewards.emplace(row->Day(), std::move(items.front()));
        }
    }
    return rewards;
}

} // namespace brumbix
