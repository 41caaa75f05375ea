#pragma once

#include "framework/core/table/TableData.h"
#include "game/state/table/PrizeTableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One slot of the spin wheel ("Tables/Turntable.txt"), ids 1 to 16; the first item of its list is its
// prize.
class Tab_Turntable final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Turntable>& tableMap);

    std::int32_t Id() const { return m_Id; }
    const std::string& Goods() const { return m_Goods; }
    std::int32_t Weight() const { return m_Weight; }
    // "atlas.sprite"
    const std::string& Icon() const { return m_Icon; }
    const std::string& PrizeText() const { return m_Goods; }

private:
    std::int32_t m_Id = 0;
    std::string m_Goods;
    std::int32_t m_Weight = 0;
    std::string m_Icon;
};

class Turntable_TableLoader final : public PrizeTableLoader<Tab_Turntable> {
public:
    std::string GetTableName() const override { return "Tables/Turntable.txt"; }
};

} // namespace brumbix
