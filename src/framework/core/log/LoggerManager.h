#pragma once

#include "framework/core/log/LoggerLevel.h"
#include "framework/core/registry/GameModule.h"
#include "framework/core/utility/TextFormat.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

class LogNode;

// The run's plain-text log: lines stamped with the time of day and level, kept in memory and appended to
// one file per start in blocks of 101 lines (sooner: at a Warning or Error, and at least once a second),
// and mirrored to the console. Other threads queue entries
// that the frame step prints. Logging never fails its caller: a file that cannot be written is reported
// once on the console and its lines are dropped.
class LoggerManager final : public GameModule {
public:
    LoggerManager();
    ~LoggerManager() override;
    LoggerManager(const LoggerManager&) = delete;
    LoggerManager& operator=(const LoggerManager&) = delete;

    // Makes "<writable>/Logs/" and names this start's file after the local time.
    void Init();

    void Debug(std::string_view text) { Print(LoggerLevel::Debug, text); }
    void Info(std::string_view text) { Print(LoggerLevel::Info, text); }
    void Warning(std::string_view text) { Print(LoggerLevel::Warn, text); }
    void Error(std::string_view text) { Print(LoggerLevel::Error, text); }
    void Fatal(std::string_view text) { Print(LoggerLevel::Fatal, text); }

    // A value of any other type prints its text form.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void Debug(const T& value) {
        Print(LoggerLevel::Debug, ToText(value));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void Info(const T& value) {
        Print(LoggerLevel::Info, ToText(value));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void Warning(const T& value) {
        Print(LoggerLevel::Warn, ToText(value));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void Error(const T& value) {
        Print(LoggerLevel::Error, ToText(value));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) void Fatal(const T& value) {
        Print(LoggerLevel::Fatal, ToText(value));
    }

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

    // From any thread: queued, and printed by the next frame step (the stack trace on its own line).
    void ThreadInfo(std::string_view message, std::string_view stackTrace);
    void ThreadError(std::string_view message, std::string_view stackTrace);

    // Appends the buffered lines to the log file. Before Init they stay buffered.
    void Clear();

    // Prints the entries queued by other threads.
    void Update(float elapseSeconds, float realElapseSeconds) override;

    bool IsOn() const { return true; }
    const std::string& LogPath() const { return m_LogPath; }
    // Lines buffered since the last write.
    int LogCount() const { return m_LogCount; }
    // Writes of the log file that failed (their lines are dropped).
    int FailedWriteCount() const { return m_FailedWriteCount; }

private:
    void Queue(LoggerLevel level, std::string_view message, std::string_view stackTrace);
    void Write();
    bool FlushIsDue(std::int64_t now) const;
    void ReportWriteFailure(std::string_view what);

    std::mutex m_ThreadLogMutex;
    std::vector<LogNode*> m_ThreadLog;
    std::size_t m_ThreadLogHead = 0;
    int m_LogCount = 0;
    std::string m_LogPath;
    std::string m_LogBuilder;
    std::string m_Entry;
    // Wall-clock ticks of the last write (or of Init).
    std::int64_t m_LastWriteTicks = 0;
    int m_FailedWriteCount = 0;
    bool m_FailureReported = false;
};

} // namespace brumbix
