/*
 * Routes console output into two lists, so that a test can check which warnings and errors the
 * code under it wrote; lines of other levels are dropped.
 */
#pragma once

#include "host/Console.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::test {

// Collects the console's warning and error lines while it lives.
class LogCapture {
public:
    LogCapture() {
        host::SetConsoleSink([this](host::ConsoleLevel level, std::string_view text) {
            if (level == host::ConsoleLevel::Error) {
                errors.emplace_back(text);
            } else if (level == host::ConsoleLevel::Warning) {
                warnings.emplace_back(text);
            }
        });
    }
    // The sink holds a pointer to this object, so it must be gone before the object is. An empty
    // sink is set, not the earlier one, so captures do not nest.
    ~LogCapture() { host::SetConsoleSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool HasError(std::string_view text) const {
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

} // namespace brumbix::test
