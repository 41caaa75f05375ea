#include "host/Console.h"

#include <cstdio>
#include <mutex>

namespace brumbix::host {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

ConsoleSink& Sink() {
    static ConsoleSink sink;
    return sink;
}

} // namespace

void ConsolePrint(ConsoleLevel level, std::string_view text) {
    std::lock_guard lock(SinkMutex());
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    const char* prefix = level == ConsoleLevel::Error     ? "error: "
                         : level == ConsoleLevel::Warning ? "warning: "
                                                          : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void SetConsoleSink(ConsoleSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

} // namespace brumbix::host
