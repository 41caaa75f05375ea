#pragma once

#include "host/Console.h"

#include <cstdlib>

namespace brumbix::fuzz {

// Every input is damaged on purpose: the messages it makes are dropped, and SDL gets drivers that need no
// window or sound device.
inline void Quiet() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
}

} // namespace brumbix::fuzz
