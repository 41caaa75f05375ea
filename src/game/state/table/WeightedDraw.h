#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace brumbix {

// A draw by weight over rows in file order: each row holds the running total of the weights up to it.
// r in [0, total) picks the first row for r up to its total inclusive, and row k for r above the total
// of row k-1 up to its own; the last row takes everything above the total of the row before it.
class WeightedDraw final {
public:
    void Add(std::int32_t id, std::int64_t weight) {
        m_Total += weight;
        m_Rows.emplace_back(id, m_Total);
    }
    bool Empty() const { return m_Rows.empty(); }
    std::int64_t Total() const { return m_Total; }

    // The id drawn for r; 0 when there are no rows.
    std::int32_t Pick(std::int64_t r) const {
        if (m_Rows.empty()) {
            return 0;
        }
        for (std::size_t i = m_Rows.size() - 1; i-- > 0;) {
            if (r > m_Rows[i].second) {
                return m_Rows[i + 1].first;
            }
        }
        return m_Rows.front().first;
    }

    // A uniform r in [0, total) from the game's random source; 0 when the total is not above 0.
    static std::int64_t Roll(std::int64_t total);

private:
    std::vector<std::pair<std::int32_t, std::int64_t>> m_Rows;
    std::int64_t m_Total = 0;
};

} // namespace brumbix
