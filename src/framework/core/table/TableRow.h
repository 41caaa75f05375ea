#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brumbix {

// One row of a table file as its fields, with the typed readers the row classes use. Every reader
// throws TableRowError naming the column and its text when the field is missing or not of the type;
// an empty field reads as 0 or false.
class TableRow final {
public:
    explicit TableRow(std::span<const std::string_view> fields) : m_Fields(fields) {}

    std::size_t Count() const { return m_Fields.size(); }
    // Fails when the row has no field at `column`: the table reads that far in every row.
    void Require(std::size_t column) const;

    std::string_view Field(std::size_t column) const;
    std::string Text(std::size_t column) const { return std::string(Field(column)); }
    std::int32_t Int(std::size_t column) const;
    std::uint32_t UInt(std::size_t column) const;
    std::int64_t Int64(std::size_t column) const;
    std::uint64_t UInt64(std::size_t column) const;
    float Float(std::size_t column) const;
    double Double(std::size_t column) const;
    bool Bool(std::size_t column) const;

private:
    std::span<const std::string_view> m_Fields;
};

} // namespace brumbix
