#include "framework/core/log/LoggerManager.h"

#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"

namespace brumbix {

LoggerManager& GameEntry::Logger() {
    return static_cast<LoggerManager&>(Slot(ModuleSlot::Logger));
}

LoggerManager::LoggerManager() = default;
LoggerManager::~LoggerManager() = default;

void LoggerManager::Init() {}

void LoggerManager::Print(LoggerLevel level, std::string_view text) {
    ++m_LogCount;
    m_LogBuilder.append(LoggerLevelName(level));
    m_LogBuilder.append(text);
    m_LogBuilder += '\n';
    const host::ConsoleLevel console = level >= LoggerLevel::Error  ? host::ConsoleLevel::Error
                                       : level == LoggerLevel::Warn ? host::ConsoleLevel::Warning
                                                                    : host::ConsoleLevel::Plain;
    host::ConsolePrint(console, text);
}

void LoggerManager::Clear() {
    m_LogBuilder.clear();
    m_LogCount = 0;
}

} // namespace brumbix
