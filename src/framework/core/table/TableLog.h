#pragma once

#include <string_view>

namespace brumbix {

// The tables' log lines: through the framework logger when the registry has one, else to the console.
class TableLog final {
public:
    TableLog() = delete;

    static void Warning(std::string_view text);
    static void Error(std::string_view text);
};

} // namespace brumbix
