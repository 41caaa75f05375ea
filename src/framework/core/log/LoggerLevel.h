/*
 * Ranks the log levels by rising severity and names them; LoggerManager::Print compares them with
 * >=, so their numeric order matters.
 */
#pragma once

#include <string_view>

namespace brumbix {

enum class LoggerLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Fatal = 4 };

constexpr std::string_view LoggerLevelName(LoggerLevel level) {
    switch (level) {
    case LoggerLevel::Debug:
        return "Debug";
    case LoggerLevel::Info:
        return "Info";
    case LoggerLevel::Warn:
        return "Warn";
    case LoggerLevel::Error:
        return "Error";
    case LoggerLevel::Fatal:
        return "Fatal";
    }
    // Reached only by a value outside the enumerators, such as one from a cast.
    return "Debug";
}

} // namespace brumbix
