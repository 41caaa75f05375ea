// Reads arbitrary text as a reply of the native side: the flat JSON object, its numbers, the masked
// log forms, and the written form, which must read back as the same entries.
#include "FuzzQuiet.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LogMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

using namespace brumbix;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)LogMask::Reply(text);
    const std::optional<FlatJson> reply = FlatJson::Parse(text);
    if (!reply) {
        return 0;
    }
    for (const auto& [key, value] : reply->Entries()) {
        (void)reply->FindInt(key);
        (void)LogMask::Id(value);
    }
    (void)LogMask::Json(*reply);
    const std::optional<FlatJson> again = FlatJson::Parse(reply->Write());
    if (!again || again->Entries().size() != reply->Entries().size()) {
        std::abort(); // the written reply does not read back
    }
    return 0;
}
