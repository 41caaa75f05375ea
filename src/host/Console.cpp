/*
 * Sends each console line to the listeners first and then to one destination, the sink if set and
 * stderr otherwise. One mutex guards the sink, the listener list and the token counter. It is held
 * while callbacks run and is not recursive, so a listener or sink must not call back into these
 * functions.
 */
#include "host/Console.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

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

std::vector<std::pair<int, ConsoleSink>>& Listeners() {
    static std::vector<std::pair<int, ConsoleSink>> listeners;
    return listeners;
}

} // namespace

void ConsolePrint(ConsoleLevel level, std::string_view text) {
    std::lock_guard lock(SinkMutex());
    for (const auto& [token, listener] : Listeners()) {
        listener(level, text);
    }
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    const char* prefix = level == ConsoleLevel::Error     ? "error: "
                         : level == ConsoleLevel::Warning ? "warning: "
                                                          : "";
    // The view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void SetConsoleSink(ConsoleSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

int AddConsoleListener(ConsoleSink listener) {
    static int next = 1;
    // Taken before next is read, so that two threads cannot get the same token.
    std::lock_guard lock(SinkMutex());
    Listeners().emplace_back(next, std::move(listener));
    return next++;
}

void RemoveConsoleListener(int token) {
    std::lock_guard lock(SinkMutex());
    std::erase_if(Listeners(), [token](const auto& entry) { return entry.first == token; });
}

} // namespace brumbix::host
