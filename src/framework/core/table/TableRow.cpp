/*
 * Turns the text fields of one row into typed values. Each typed reader gets its text through
 * Field, which checks the column, then passes the TableCell result to the free Require, which
 * unwraps it or throws. A missing column and unreadable text thus surface as the same exception
 * type.
 */
#include "framework/core/table/TableRow.h"

#include "framework/core/table/TableCell.h"
#include "framework/core/table/TableRowError.h"

#include <optional>

namespace brumbix {
namespace {

// kind completes the message with its own article: column 2 "abc" is not a 32-bit integer.
template <class T>
T Require(std::optional<T> value, std::size_t column, std::string_view text, const char* kind) {
    if (!value) {
        throw TableRowError("column " + std::to_string(column) + " \"" + std::string(text) + "\" is not " +
                            kind);
    }
    return *value;
}

} // namespace

// Columns count from 0: a row of 3 fields accepts 0 to 2, and column 3 throws.
void TableRow::Require(std::size_t column) const {
    if (column >= m_Fields.size()) {
        throw TableRowError("the row has " + std::to_string(m_Fields.size()) + " fields, column " +
                            std::to_string(column) + " is missing");
    }
}

// The view points into the text the row was built on and must not outlive it; Text makes a copy.
std::string_view TableRow::Field(std::size_t column) const {
    Require(column);
    return m_Fields[column];
}

std::int32_t TableRow::Int(std::size_t column) const {
    const std::string_view text = Field(column);
    // The namespace is spelled out because plain Require would find the member function, which
    // hides the free one.
    return brumbix::Require(TableCell::ToInt32(text), column, text, "a 32-bit integer");
}

std::uint32_t TableRow::UInt(std::size_t column) const {
    const std::string_view text = Field(column);
    return brumbix::Require(TableCell::ToUInt32(text), column, text, "an unsigned 32-bit integer");
}

std::int64_t TableRow::Int64(std::size_t column) const {
    const std::string_view text = Field(column);
    return brumbix::Require(TableCell::ToInt64(text), column, text, "a 64-bit integer");
}

std::uint64_t TableRow::UInt64(std::size_t column) const {
    const std::string_view text = Field(column);
    return brumbix::Require(TableCell::ToUInt64(text), column, text, "an unsigned 64-bit integer");
}

float TableRow::Float(std::size_t column) const {
    const std::string_view text = Field(column);
    return brumbix::Require(TableCell::ToSingle(text), column, text, "a number");
}

double TableRow::Double(std::size_t column) const {
    const std::string_view text = Field(column);
    return brumbix::Require(TableCell::ToDouble(text), column, text, "a number");
}

bool TableRow::Bool(std::size_t column) const {
    const std::string_view text = Field(column);
    return brumbix::Require(TableCell::ToBoolean(text), column, text, "a boolean");
}

} // namespace brumbix
