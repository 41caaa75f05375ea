#pragma once

#include <stdexcept>
#include <string>

namespace brumbix {

// A row of a table that cannot be read: a field that is not a number, a missing field, a duplicate id.
// The loader catches it, logs it and skips the row.
class TableRowError : public std::runtime_error {
public:
    explicit TableRowError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace brumbix
