// Parses arbitrary text as a script of scripted input.
#include "host/script/Script.h"

#include "FuzzQuiet.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace brumbix::host;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brumbix::fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScriptParse parse =
        ParseScript("fuzzed", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parse) {
        return 0;
    }
    for (const ScriptCommand& command : parse.value().commands) {
        if (command.frames < 0 || !std::isfinite(command.seconds) || command.seconds < 0.0) {
            std::abort(); // a wait that never ends or ends before it starts
        }
    }
    return 0;
}
