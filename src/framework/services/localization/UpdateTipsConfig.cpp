/*
 * Splits a tab-separated text into a map from row number to tip, and looks tips up by the integer
 * value of a TextId.
 */
#include "framework/services/localization/UpdateTipsConfig.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

// The map is not cleared first: a second table overwrites the rows it shares with the first and
// leaves the others.
void UpdateTipsConfig::ParseTable(std::string_view text) {
    int index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
            GameEntry::Logger().Error("update tip error: row data format error");
        } else {
            // For "a\tHi\nb\tYo" the first tab is at 1, so row 0 stores "Hi"; start then becomes 5
            // and row 1 stores "Yo".
            m_Data[index] = std::string(line.substr(tab + 1));
        }
        // A malformed row still uses up its number, so the tips after it keep matching their ids.
        ++index;
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
}

std::string UpdateTipsConfig::GetTipById(TextId id) const {
    if (auto it = m_Data.find(static_cast<int>(id)); it != m_Data.end()) {
        return it->second;
    }
    GameEntry::Logger().Warning("Text for id '{0}' not found in UpdateTips.", TextIdName(id));
    return {};
}

} // namespace brumbix
