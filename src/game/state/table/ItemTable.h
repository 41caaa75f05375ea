/*
 * Declares the item row and its loader. ReadTable fills a row while the table is parsed, and after
 * that the public getters offer read access only.
 */
#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One item kind ("Tables/Item.txt"): its name and icon ("atlas.sprite").
class Tab_Item final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Item>& tableMap);

    std::int32_t Id() const { return m_Id; }
    std::int32_t Name() const { return m_Name; }
    const std::string& Icon() const { return m_Icon; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Name = 0;
    std::string m_Icon;
};

// Adds just the file name; storage and lookup by id are inherited from TableLoader.
class Item_TableLoader final : public TableLoader<Tab_Item> {
public:
    std::string GetTableName() const override { return "Tables/Item.txt"; }
};

} // namespace brumbix
