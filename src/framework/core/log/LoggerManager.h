#pragma once

#include "framework/core/log/LoggerLevel.h"
#include "framework/core/registry/GameModule.h"
#include "framework/core/utility/TextFormat.h"

#include <string>
#include <string_view>

namespace brumbix {

// The run's plain-text log: lines stamped with the time of day and level, mirrored to the console.
class LoggerManager final : public GameModule {
public:
    LoggerManager();
    ~LoggerManager() override;

    void Init();

    void Debug(std::string_view text) { Print(LoggerLevel::Debug, text); }
    void Info(std::string_view text) { Print(LoggerLevel::Info, text); }
    void Warning(std::string_view text) { Print(LoggerLevel::Warn, text); }
    void Error(std::string_view text) { Print(LoggerLevel::Error, text); }
    void Fatal(std::string_view text) { Print(LoggerLevel::Fatal, text); }

    template <class... Args>
    requires(sizeof...(Args) > 0) void Debug(std::string_view format, const Args&... args) {
        Print(LoggerLevel::Debug, Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) void Info(std::string_view format, const Args&... args) {
        Print(LoggerLevel::Info, Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) void Warning(std::string_view format, const Args&... args) {
        Print(LoggerLevel::Warn, Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) void Error(std::string_view format, const Args&... args) {
        Print(LoggerLevel::Error, Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) void Fatal(std::string_view format, const Args&... args) {
        Print(LoggerLevel::Fatal, Format(format, args...));
    }

    void Print(LoggerLevel level, std::string_view text);

    // Appends the buffered lines to the log file.
    void Clear();

    const std::string& LogPath() const { return m_LogPath; }

private:
    int m_LogCount = 0;
    std::string m_LogPath;
    std::string m_LogBuilder;
};

} // namespace brumbix
