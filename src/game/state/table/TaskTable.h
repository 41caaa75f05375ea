#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace brumbix {

// One daily task or achievement ("Tables/Task.txt").
class Tab_Task final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Task>& tableMap);

    std::int32_t Id() const { return m_Id; }
    std::int32_t Name() const { return m_Name; }
    // 1 daily, 2 achievement.
    std::int32_t Sort() const { return m_Sort; }
    // The task this one follows in its chain; 0 for the first.
    std::int32_t FrontId() const { return m_FrontId; }
    // What is counted (the tracker is condition Type + 30).
    std::int32_t Type() const { return m_Type; }
    // The target; for a role's build progress, role id x 1000 + percent.
    std::int32_t Count() const { return m_Count; }
    // "itemId_count".
    const std::string& Reward() const { return m_Reward; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Name = 0;
    std::int32_t m_Sort = 0;
    std::int32_t m_FrontId = 0;
    std::int32_t m_Type = 0;
    std::int32_t m_Count = 0;
    std::string m_Reward;
};

class Task_TableLoader final : public TableLoader<Tab_Task> {
public:
    std::string GetTableName() const override { return "Tables/Task.txt"; }

    // The task that follows `taskId` (the first in the file that names it), or 0.
    std::int32_t GetBackTask(std::int32_t taskId) const;
    // The task's reward, cached and shared (callers never release it), or none: the reward needs an
    // even number of pieces, at least two, an item id above 0 and a count other than 0.
    const ItemInfo* GetReward(std::int32_t tableId) const;
    // Parses one reward text as GetReward does: the item id and count, or false.
    static bool ParseReward(std::string_view text, std::int32_t& itemId, std::uint64_t& count);

    void Clear() override;

    // The first task of every achievement chain, in file order.
    std::vector<std::int32_t> achieveBeginId;

protected:
    void ParseFinish() override;

private:
    std::unordered_map<std::int32_t, std::int32_t> dic_BackTask;
    mutable std::unordered_map<std::int32_t, Pooled<ItemInfo>> dic_rewards;
};

} // namespace brumbix
