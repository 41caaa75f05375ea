#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One tuning value ("Tables/Define.txt"), kept as text and converted by the getter the caller uses.
class Tab_Define final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Define>& tableMap);

    std::int32_t Id() const { return m_Id; }
    const std::string& Define() const { return m_Define; }

private:
    std::int32_t m_Id = 0;
    std::string m_Define;
};

// The typed getters of the tuning values. A missing id reads as 0, the empty text or the zero date-time
// after the missing-id warning; a value that is not of the asked type is logged and reads the same way.
class Define_TableLoader final : public TableLoader<Tab_Define> {
public:
    std::string GetTableName() const override { return "Tables/Define.txt"; }

    std::int32_t GetInt(std::int32_t id) const;
    float GetFloat(std::int32_t id) const;
    std::uint32_t GetUInit32(std::int32_t id) const;
    std::uint64_t GetUInt64(std::int32_t id) const;
    std::string GetString(std::int32_t id) const;
    // Ticks since 0001-01-01 of the date and time the text names ("2000-01-01 08:00:00", the ISO form
    // with a "T", or a time of day alone, which falls on 0001-01-01); 0 when missing or unreadable.
    std::int64_t GetDateTime(std::int32_t id) const;

    // The date-time forms GetDateTime accepts.
    static bool ParseDateTime(std::string_view text, std::int64_t& ticks);

private:
    const std::string* Text(std::int32_t id) const;
    void WarnBadValue(std::int32_t id, const std::string& text, const char* kind) const;
};

} // namespace brumbix
