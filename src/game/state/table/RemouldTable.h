#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix {

// One refit of a role's part, or with part 0 a colour of the role ("Tables/Remould.txt").
class Tab_Remould final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Remould>& tableMap);

    std::int32_t Id() const { return m_Id; }
    std::int32_t RoleId() const { return m_RoleId; }
    // The part it is fitted to; 0 for a colour.
    std::int32_t PartId() const { return m_PartId; }
    const std::string& PrefabPath() const { return m_PrefabPath; }
    std::int32_t Sort() const { return m_Sort; }
    std::int32_t Name2() const { return m_Name2; }
    std::int32_t Name() const { return m_Name; }
    const std::string& Icon() const { return m_Icon; }
    // Coins per second the owned refit adds.
    float Procedure() const { return m_Procedure; }
    // 1 coins, 2 diamonds, 3 rewarded adverts, 4 real money.
    std::int32_t MoneyType() const { return m_MoneyType; }
    // The Shop row sold for real money.
    std::int32_t Shop() const { return m_Shop; }
    float MoneyCount() const { return m_MoneyCount; }
    // Purchases (adverts watched) needed to own it.
    std::int32_t NeedCount() const { return m_NeedCount; }
    const std::string& Colour() const { return m_Colour; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_RoleId = 0;
    std::int32_t m_PartId = 0;
    std::string m_PrefabPath;
    std::int32_t m_Sort = 0;
    std::int32_t m_Name2 = 0;
    std::int32_t m_Name = 0;
    std::string m_Icon;
    float m_Procedure = 0;
    std::int32_t m_MoneyType = 0;
    std::int32_t m_Shop = 0;
    float m_MoneyCount = 0;
    std::int32_t m_NeedCount = 0;
    std::string m_Colour;
};

class Remould_TableLoader final : public TableLoader<Tab_Remould> {
public:
    std::string GetTableName() const override { return "Tables/Remould.txt"; }

    std::vector<const Tab_Remould*> GetRefitsByRoleId(std::int32_t roleId) const;
};

} // namespace brumbix
