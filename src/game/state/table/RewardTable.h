#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <map>
#include <string>

namespace brumbix {

// The login reward of one day ("Tables/Reward.txt"); the day is the row's key and the first item of
// its list is the reward.
class Tab_Reward final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Reward>& tableMap);

    std::int32_t Day() const { return m_Day; }
    const std::string& Reward() const { return m_Reward; }

private:
    std::int32_t m_Day = 0;
    std::string m_Reward;
};

class Reward_TableLoader final : public TableLoader<Tab_Reward> {
public:
    std::string GetTableName() const override { return "Tables/Reward.txt"; }

    // A new map from each day to a new pooled copy of its first item; days without items are absent.
    std::map<std::int32_t, Pooled<ItemInfo>> GetEveryDayRewardItems() const;
};

} // namespace brumbix
