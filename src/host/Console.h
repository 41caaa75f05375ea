#pragma once

#include <functional>
#include <string_view>

namespace brumbix::host {

enum class ConsoleLevel { Plain, Warning, Error };

using ConsoleSink = std::function<void(ConsoleLevel, std::string_view)>;

// The engine's console: one line per call, to stderr unless a sink is set.
void ConsolePrint(ConsoleLevel level, std::string_view text);

// Redirects console lines (tests capture them); an empty sink restores stderr.
void SetConsoleSink(ConsoleSink sink);

// Hears every console line as well, wherever it goes, on the thread that printed it; the token is for
// RemoveConsoleListener. A listener must not print.
int AddConsoleListener(ConsoleSink listener);
void RemoveConsoleListener(int token);

} // namespace brumbix::host
