#pragma once

#include "framework/services/localization/TextId.h"

#include <map>
#include <string>
#include <string_view>

namespace brumbix {

// The update tips by id: one line per id, in id order, each "<anything>\t<tip>".
class UpdateTipsConfig {
public:
    void ParseTable(std::string_view text);
    // The tip, or empty text with a warning.
    std::string GetTipById(TextId id) const;
    std::size_t Count() const { return m_Data.size(); }

private:
    std::map<int, std::string> m_Data;
};

} // namespace brumbix
