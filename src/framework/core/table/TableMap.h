#pragma once

#include "framework/core/table/TableRowError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace brumbix {

// The rows of one table keyed by id, kept in file order so that every scan finds the first match of the
// file. Lookups by id are hash lookups.
template <class T>
class TableMap final {
public:
    // Adding an id that is already present fails, so the first row with an id stays.
    void Add(std::int32_t id, std::unique_ptr<T> row) {
        if (m_Index.contains(id)) {
            throw TableRowError("An item with the same key has already been added. Key: " +
                                std::to_string(id));
        }
        m_Index.emplace(id, row.get());
        m_Rows.push_back(std::move(row));
    }

    const T* Find(std::int32_t id) const {
        const auto it = m_Index.find(id);
        return it == m_Index.end() ? nullptr : it->second;
    }
    bool Contains(std::int32_t id) const { return m_Index.contains(id); }

    std::size_t Size() const { return m_Rows.size(); }
    bool Empty() const { return m_Rows.empty(); }

    // The rows in file order.
    const std::vector<std::unique_ptr<T>>& Rows() const { return m_Rows; }

    void Clear() {
        m_Index.clear();
        m_Rows.clear();
    }

private:
    std::vector<std::unique_ptr<T>> m_Rows;
    std::unordered_map<std::int32_t, T*> m_Index;
};

} // namespace brumbix
