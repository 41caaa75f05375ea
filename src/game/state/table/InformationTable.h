#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One tip of the notice line ("Tables/Information.txt"); ids run 1..n.
class Tab_Information final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Information>& tableMap);

    std::int32_t Id() const { return m_Id; }
    std::int32_t Name() const { return m_Name; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Name = 0;
};

class Information_TableLoader final : public TableLoader<Tab_Information> {
public:
    std::string GetTableName() const override { return "Tables/Information.txt"; }

    // The text id of the next tip in turn: ids 1, 2, ..., n and round again; 0 for a missing id.
    std::int32_t RandomInformation();

    std::int32_t CurrentId = 0;
};

} // namespace brumbix
