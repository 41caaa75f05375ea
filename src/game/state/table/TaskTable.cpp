/*
 * Turns task rows into Tab_Task records and answers lookups over them. ReadTable fills the shared
 * tableMap row by row; ParseFinish needs those rows in place and derives two indexes from them,
 * the starting achievements and the follower of each task. Rewards are handled apart: GetReward
 * parses the reward texts on demand and serves later calls from a cache, which Clear empties along
 * with the indexes.
 */
#include "game/state/table/TaskTable.h"

#include "framework/core/table/TableCell.h"
#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Task_TableLoader);

void Tab_Task::ReadTable(const TableRow& row, TableMap<Tab_Task>& tableMap) {
    row.Require(8);
    auto t = std::make_unique<Tab_Task>();
    t->m_Id = row.Int(1);
    t->m_Name = row.Int(3);
    t->m_Sort = row.Int(4);
    t->m_FrontId = row.Int(5);
    t->m_Type = row.Int(6);
    t->m_Count = row.Int(7);
    t->m_Reward = row.Text(8);
    // Copied out first: the evaluation order of call arguments is unspecified, so t could already
    // be moved from.
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

void Task_TableLoader::ParseFinish() {
    achieveBeginId.clear();
    dic_BackTask.clear();
    for (const auto& row : tableMap.Rows()) {
        if (row->Sort() == 2 && row->FrontId() == 0) {
            achieveBeginId.push_back(row->Id());
        }
    }
    for (const auto& row : tableMap.Rows()) {
        if (row->FrontId() > 0) {
            // emplace keeps the first entry: if rows 5 and 9 both have front 3, in that order, 3
            // leads to 5.
            dic_BackTask.emplace(row->FrontId(), row->Id());
        }
    }
}

void Task_TableLoader::Clear() {
    achieveBeginId.clear();
    dic_BackTask.clear();
    dic_rewards.clear();
    TableLoader<Tab_Task>::Clear();
}

std::int32_t Task_TableLoader::GetBackTask(std::int32_t taskId) const {
    const auto it = dic_BackTask.find(taskId);
    return it == dic_BackTask.end() ? 0 : it->second;
}

bool Task_TableLoader::ParseReward(std::string_view text, std::int32_t& itemId, std::uint64_t& count) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t split = text.find('_', start);
        pieces.push_back(
            text.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start));
        if (split == std::string_view::npos) {
            break;
        }
        start = split + 1;
    }
    // Only the first pair is used, yet the piece count must be even: "7_50" gives item 7, count
    // 50, while "7_50_8" has three pieces and is rejected.
    if (pieces.size() < 2 || pieces.size() % 2 != 0) {
        return false;
    }
    const auto id = TableCell::ToInt32(pieces[0]);
    const auto number = TableCell::ToUInt64(pieces[1]);
    if (!id || !number || *id <= 0 || *number == 0) {
        return false;
    }
    itemId = *id;
    count = *number;
    return true;
}

const ItemInfo* Task_TableLoader::GetReward(std::int32_t tableId) const {
    // The first call parses all rows at once; a row whose text fails gets no entry, so its lookup
    // returns null.
    if (dic_rewards.empty()) {
        for (const auto& row : tableMap.Rows()) {
            std::int32_t itemId = 0;
            std::uint64_t count = 0;
            if (ParseReward(row->Reward(), itemId, count)) {
                Pooled<ItemInfo> item = AcquirePooled<ItemInfo>();
                item->Init(itemId, count);
                dic_rewards.emplace(row->Id(), std::move(item));
            }
        }
    }
    const auto it = dic_rewards.find(tableId);
    return it == dic_rewards.end() ? nullptr : it->second.get();
}

} // namespace brumbix
