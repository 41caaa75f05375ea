/*
 * Describes a gift box row and its loader, which takes its prize cache and weighted draw from
 * PrizeTableLoader and adds just the table name.
 */
#pragma once

#include "framework/core/table/TableData.h"
#include "game/state/table/PrizeTableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One random gift box ("Tables/Package.txt"); the first item of its list is its prize.
class Tab_Package final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Package>& tableMap);

    std::int32_t Id() const { return m_Id; }
    const std::string& Reward() const { return m_Reward; }
    std::int32_t Weight() const { return m_Weight; }
    std::int32_t NameKeyUp() const { return m_NameKeyUp; }
    std::int32_t NameKeyDown() const { return m_NameKeyDown; }
    // PrizeTableLoader calls this name on its row type, so it must stay even though it returns the
    // same text as Reward.
    const std::string& PrizeText() const { return m_Reward; }

private:
    std::int32_t m_Id = 0;
    std::string m_Reward;
    std::int32_t m_Weight = 0;
    std::int32_t m_NameKeyUp = 0;
    std::int32_t m_NameKeyDown = 0;
};

class Package_TableLoader final : public PrizeTableLoader<Tab_Package> {
public:
    std::string GetTableName() const override { return "Tables/Package.txt"; }
};

} // namespace brumbix
