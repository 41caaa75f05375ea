/*
 * Sends table messages to the framework logger when its slot is filled, else to the host console.
 * The slot is tested on each call, so a logger registered later takes over from then on.
 */
#include "framework/core/table/TableLog.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"

namespace brumbix {

void TableLog::Warning(std::string_view text) {
    if (GameEntry::HasSlot(ModuleSlot::Logger)) {
        GameEntry::Logger().Warning(text);
    } else {
        host::ConsolePrint(host::ConsoleLevel::Warning, text);
    }
}

void TableLog::Error(std::string_view text) {
    if (GameEntry::HasSlot(ModuleSlot::Logger)) {
        GameEntry::Logger().Error(text);
    } else {
        host::ConsolePrint(host::ConsoleLevel::Error, text);
    }
}

} // namespace brumbix
