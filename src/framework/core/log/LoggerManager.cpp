/*
 * Collects log lines in memory and appends them to one file, echoing each entry to the console as
 * it is printed. Print formats a line into m_LogBuilder and calls Write when enough entries, a
 * serious level or elapsed time demand it. Other threads go through Queue, which puts pooled nodes
 * in m_ThreadLog under a mutex; Update drains them into Print. The line buffer itself has no lock,
 * so Print, Clear and Update belong on one thread.
 */
#include "framework/core/log/LoggerManager.h"

#include "framework/core/config/FilePath.h"
#include "framework/core/log/LogNode.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "host/CivilTime.h"
#include "host/Console.h"
#include "host/HostServices.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace brumbix {

LoggerManager& GameEntry::Logger() {
    return static_cast<LoggerManager&>(Slot(ModuleSlot::Logger));
}

namespace {

constexpr int kLinesPerBlock = 100;
// A killed run keeps what was logged up to a second before; Warning and Error lines reach the file at once.
constexpr std::int64_t kFlushTicks = 1000 * host::kTicksPerMillisecond;

// Without a registry there is no clock, so the time is 0 rather than a failed lookup.
std::int64_t LocalNowTicks() {
    return GameEntry::Exists() ? GameEntry::Host().WallClock().LocalNowTicks() : 0;
}

} // namespace

LoggerManager::LoggerManager() = default;

// Nodes before m_ThreadLogHead were already given back by Update, so only those from it onwards
// are still owned here.
LoggerManager::~LoggerManager() {
    // The pool may already be gone when the registry is torn down at exit, so the nodes go directly.
    for (std::size_t i = m_ThreadLogHead; i < m_ThreadLog.size(); ++i) {
        delete m_ThreadLog[i];
    }
}

void LoggerManager::Init() {
    const std::string folder = FilePath::LogsSavePath();
    if (folder.empty()) {
        ReportWriteFailure("no writable folder");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        ReportWriteFailure(folder + ": " + ec.message());
        return;
    }
    m_LastWriteTicks = LocalNowTicks();
    const host::CivilTime t = host::ToCivil(m_LastWriteTicks);
    m_LogPath = fmt::format("{}Common_ {:04}_{:02}_{:02}_{:02}_{:02}_{:02}.log", folder, t.year, t.month,
                            t.day, t.hour, t.minute, t.second);
    // Opening for appending creates a missing file and leaves an existing one as it is.
    if (std::FILE* file = std::fopen(m_LogPath.c_str(), "ab")) {
        std::fclose(file);
    } else {
        // The path stays set, so later writes try the file again; only the console report is not
        // repeated.
        ReportWriteFailure(m_LogPath);
    }
}

void LoggerManager::Print(LoggerLevel level, std::string_view text) {
    // Counts entries, not text lines: a message with a stack trace adds one.
    ++m_LogCount;
    const std::int64_t now = LocalNowTicks();
    const host::CivilTime t = host::ToCivil(now);
    fmt::format_to(std::back_inserter(m_LogBuilder), "[{:02}:{:02}:{:02}:{:03}]:", t.hour, t.minute, t.second,
                   t.millisecond);
    m_LogBuilder.append(LoggerLevelName(level));
    m_LogBuilder += ' ';
    m_LogBuilder.append(text);
    m_LogBuilder += '\n';
    if (m_LogCount > kLinesPerBlock || level >= LoggerLevel::Warn || FlushIsDue(now)) {
        // Before Init the path is empty and no failure has been reported, so neither branch runs
        // and the lines wait for a file.
        if (!m_LogPath.empty()) {
            Write();
        } else if (m_FailureReported) {
            // No file can be had: keep memory bounded.
            m_LogBuilder.clear();
            m_LogCount = 0;
        }
    }
    const host::ConsoleLevel console = level >= LoggerLevel::Error  ? host::ConsoleLevel::Error
                                       : level == LoggerLevel::Warn ? host::ConsoleLevel::Warning
                                                                    : host::ConsoleLevel::Plain;
    // The console gets the bare text, without the time stamp and level name.
    host::ConsolePrint(console, text);
}

bool LoggerManager::FlushIsDue(std::int64_t now) const {
    // A clock set back counts as due, so lines never wait on a time that will not come.
    return now - m_LastWriteTicks >= kFlushTicks || now < m_LastWriteTicks;
}

void LoggerManager::Clear() {
    if (!m_LogPath.empty()) {
        Write();
    }
}

void LoggerManager::Write() {
    if (!m_LogBuilder.empty()) {
        std::FILE* file = std::fopen(m_LogPath.c_str(), "ab");
        bool written = false;
        if (file != nullptr) {
            written = std::fwrite(m_LogBuilder.data(), 1, m_LogBuilder.size(), file) == m_LogBuilder.size();
            // fclose stands on the left so that it runs even after a short write. It also flushes
            // the stream's buffer, so a full disk may show up only here.
            written = std::fclose(file) == 0 && written;
        }
        if (!written) {
            ++m_FailedWriteCount;
            ReportWriteFailure(m_LogPath);
        }
    }
    // The buffer is emptied even after a failed write, which keeps it from growing while the file
    // is unavailable.
    m_LogBuilder.clear();
    m_LogCount = 0;
    m_LastWriteTicks = LocalNowTicks();
}

void LoggerManager::ReportWriteFailure(std::string_view what) {
    if (m_FailureReported) {
        return;
    }
    // Print also reads this flag to decide whether lines without a file path may be dropped.
    m_FailureReported = true;
    host::ConsolePrint(
        host::ConsoleLevel::Error,
        fmt::format("The log file cannot be written ({}); log lines go to the console only.", what));
}

void LoggerManager::ThreadInfo(std::string_view message, std::string_view stackTrace) {
    Queue(LoggerLevel::Info, message, stackTrace);
}

void LoggerManager::ThreadError(std::string_view message, std::string_view stackTrace) {
    Queue(LoggerLevel::Error, message, stackTrace);
}

void LoggerManager::Queue(LoggerLevel level, std::string_view message, std::string_view stackTrace) {
    // The pool's locks are taken and released before the queue's.
    LogNode* node = ReferencePool::Acquire<LogNode>();
    node->LogType = level;
    node->Message.assign(message);
    node->StackTrace.assign(stackTrace);
    node->LogTime = LocalNowTicks();
    // The node is filled in before the lock is taken, so Update cannot see a half-written entry.
    // From the push on, the queue owns it until Update releases it or the destructor deletes it.
    std::lock_guard lock(m_ThreadLogMutex);
    m_ThreadLog.push_back(node);
}

void LoggerManager::Update(float, float) {
    // Writes out lines left over from a quiet spell, when no further Print comes to notice that
    // the second has passed.
    if (m_LogCount > 0 && !m_LogPath.empty() && FlushIsDue(LocalNowTicks())) {
        Write();
    }
    for (;;) {
        LogNode* node = nullptr;
        {
            // The lock covers the taking of one node and is freed before Print, so file and
            // console output do not hold up threads that are queuing.
            std::lock_guard lock(m_ThreadLogMutex);
            // Taking a node only moves the head, which avoids shifting the vector. With three
            // entries it goes from 0 to 3, then the list is cleared and the head returns to 0.
            // Entries queued during the loop are printed in the same call.
            if (m_ThreadLogHead == m_ThreadLog.size()) {
                m_ThreadLog.clear();
                m_ThreadLogHead = 0;
                return;
            }
            node = m_ThreadLog[m_ThreadLogHead++];
        }
        if (node->StackTrace.empty()) {
            Print(node->LogType, node->Message);
        } else {
            m_Entry.assign(node->Message);
            m_Entry += '\n';
            m_Entry += node->StackTrace;
            Print(node->LogType, m_Entry);
        }
        // Released only after Print, which reads the node's text through a view.
        ReferencePool::Release(node);
    }
}

} // namespace brumbix
