#pragma once

namespace brumbix {

// Base of every table row class. Rows are read-only once parsed and shared by reference.
class TableData {
public:
    virtual ~TableData() = default;
};

} // namespace brumbix
