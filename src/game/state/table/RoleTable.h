#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One car or mech ("Tables/Role.txt").
class Tab_Role final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Role>& tableMap);

    std::int32_t Id() const { return m_Id; }
    // Position in the role order; the previous role has Sort one less.
    std::int32_t Sort() const { return m_Sort; }
    std::int32_t Name() const { return m_Name; }
    const std::string& ImagePath() const { return m_ImagePath; }
    const std::string& ModelPath() const { return m_ModelPath; }
    // The price: empty or "0" for a free role, else an item list ("1*coins;2*diamonds").
    const std::string& UnlockItems() const { return m_UnlockItems; }
    // 1 when the role is in use.
    std::int32_t Open() const { return m_Open; }
    // The sprite atlas name, used as "Atlas/{0}.spriteatlas".
    const std::string& AtlasPath() const { return m_AtlasPath; }
    std::int32_t Name2() const { return m_Name2; }
    const std::string& Colour() const { return m_Colour; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Sort = 0;
    std::int32_t m_Name = 0;
    std::string m_ImagePath;
    std::string m_ModelPath;
    std::string m_UnlockItems;
    std::int32_t m_Open = 0;
    std::string m_AtlasPath;
    std::int32_t m_Name2 = 0;
    std::string m_Colour;
};

class Role_TableLoader final : public TableLoader<Tab_Role> {
public:
    std::string GetTableName() const override { return "Tables/Role.txt"; }

    // The first open role whose price is exactly "0"; none when every role has a price.
    const Tab_Role* GetDefault() const;
    // The id of the first role with that Sort; 0 when there is none.
    std::int32_t GetRoleId(std::int32_t sort) const;
};

} // namespace brumbix
