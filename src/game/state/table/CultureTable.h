#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumbix {

// One part of one role ("Tables/Culture.txt").
class Tab_Culture final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Culture>& tableMap);

    std::int32_t Id() const { return m_Id; }
    std::int32_t Role() const { return m_Role; }
    // System number within the role; system 1 is the first.
    std::int32_t System() const { return m_System; }
    std::int32_t SystemName() const { return m_SystemName; }
    // Text id of the part's second name.
    std::int32_t Name() const { return m_Name; }
    // 1 when the part takes the role's colour.
    std::int32_t PaintType() const { return m_PaintType; }
    const std::string& SystemIcon() const { return m_SystemIcon; }
    const std::string& ModelName() const { return m_ModelName; }
    std::int32_t Part() const { return m_Part; }
    std::int32_t Sort() const { return m_Sort; }
    std::int32_t PartName() const { return m_PartName; }
    const std::string& ImagePath() const { return m_ImagePath; }
    // Empty or "0" for a part open from the start, else "system_part*count;..." of the same role.
    const std::string& PartUnlock() const { return m_PartUnlock; }
    std::int32_t MaxLevel() const { return m_MaxLevel; }
    // Coins per second per level.
    std::int32_t Production() const { return m_Production; }
    // Cost group: the Type of the CultureCost rows that price this part.
    std::int32_t Cost() const { return m_Cost; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Role = 0;
    std::int32_t m_System = 0;
    std::int32_t m_SystemName = 0;
    std::int32_t m_Name = 0;
    std::int32_t m_PaintType = 0;
    std::string m_SystemIcon;
    std::string m_ModelName;
    std::int32_t m_Part = 0;
    std::int32_t m_Sort = 0;
    std::int32_t m_PartName = 0;
    std::string m_ImagePath;
    std::string m_PartUnlock;
    std::int32_t m_MaxLevel = 0;
    std::int32_t m_Production = 0;
    std::int32_t m_Cost = 0;
};

class Culture_TableLoader final : public TableLoader<Tab_Culture> {
public:
    std::string GetTableName() const override { return "Tables/Culture.txt"; }

    std::vector<const Tab_Culture*> GetPartsByRoleId(std::int32_t roleId) const;
    // The first part of the role with that system and part number; 0 when there is none.
    std::int32_t GetPartIdByRSP(std::int32_t roleId, std::int32_t system, std::int32_t part) const;
    // `systemPart` is "system_part"; fewer than two pieces (or pieces that are not numbers) give 0.
    std::int32_t GetPartIdByRSP(std::int32_t roleId, std::string_view systemPart) const;
    // The part's name text id; 0 (after the missing-id warning) for an unknown part.
    std::int32_t GetPartName(std::int32_t partId) const;
    // The role's parts in system 1 whose requirement is exactly "0".
    std::int32_t GetPartCountUnlockFirst(std::int32_t roleId) const;

protected:
    void ParseFinish() override;

private:
    std::unordered_map<std::int32_t, std::int32_t> dic_unlockfirst;
};

} // namespace brumbix
