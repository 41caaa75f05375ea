/*
 * Turns a file kind into text through a table indexed by the enum's value.
 */
#include "framework/services/file/EFileType.h"

#include <array>
#include <string>

namespace brumbix {

std::string_view EFileTypeName(EFileType type) {
    static constexpr std::array<std::string_view, 6> kNames = {"None",  "Log",    "Image",
                                                               "Voice", "DBData", "Bundle"};
    const auto i = static_cast<int>(type);
    if (i >= 0 && i < static_cast<int>(kNames.size())) {
        return kNames[static_cast<std::size_t>(i)];
    }
    // Keeps the text alive for the returned view, until the next unlisted value on this thread.
    thread_local std::string number;
    number = std::to_string(i);
    return number;
}

} // namespace brumbix
