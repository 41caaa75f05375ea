#pragma once

#include "framework/core/table/TableLoaderBase.h"
#include "framework/core/table/TableMap.h"

#include <cstdint>
#include <vector>

namespace brumbix {

// The loader of one table whose rows are of type T. T has a static ReadTable(row, tableMap) that reads
// the row's columns and adds it to the map as its last step.
template <class T>
class TableLoader : public TableLoaderBase {
public:
    // The row with the id; none (after a warning naming the table and the id) when it is missing.
    const T* Item(std::int32_t id) const {
        const T* row = tableMap.Find(id);
        if (row == nullptr) {
            WarnMissingId(id);
        }
        return row;
    }
    bool Contains(std::int32_t id) const { return tableMap.Contains(id); }

    // All rows in file order.
    std::vector<const T*> GetAll() const {
        std::vector<const T*> rows;
        rows.reserve(tableMap.Size());
        for (const auto& row : tableMap.Rows()) {
            rows.push_back(row.get());
        }
        return rows;
    }
    std::size_t GetCount() const override { return tableMap.Size(); }

    void Clear() override {
        tableMap.Clear();
        TableLoaderBase::Clear();
    }

    const TableMap<T>& Rows() const { return tableMap; }

protected:
    void ParseRow(const TableRow& row) override {
        TableLoaderBase::ParseRow(row);
        T::ReadTable(row, tableMap);
    }

    TableMap<T> tableMap;
};

} // namespace brumbix
