#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One level band of one cost group ("Tables/CultureCost.txt"): the price of the next level L within
// LowerLimit..UpperLimit is FormulaC + FormulaA x L x L + FormulaB x L.
class Tab_CultureCost final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_CultureCost>& tableMap);

    std::int32_t Id() const { return m_Id; }
    std::int32_t Type() const { return m_Type; }
    std::int32_t LowerLimit() const { return m_LowerLimit; }
    std::int32_t UpperLimit() const { return m_UpperLimit; }
    float FormulaA() const { return m_FormulaA; }
    float FormulaB() const { return m_FormulaB; }
    float FormulaC() const { return m_FormulaC; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Type = 0;
    std::int32_t m_LowerLimit = 0;
    std::int32_t m_UpperLimit = 0;
    float m_FormulaA = 0;
    float m_FormulaB = 0;
    float m_FormulaC = 0;
};

class CultureCost_TableLoader final : public TableLoader<Tab_CultureCost> {
public:
    std::string GetTableName() const override { return "Tables/CultureCost.txt"; }

    // The first band of the cost group that covers the level; none when no band does.
    const Tab_CultureCost* GetCultureCost(std::int32_t partId, std::int32_t curLevel) const;
    // The price of the next level in single precision, widened; 0 when no band covers the level.
    double GetPartCost(std::int32_t partId, std::int32_t curLevel) const;
};

} // namespace brumbix
