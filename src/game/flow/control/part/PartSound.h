#pragma once

#include <string_view>

namespace brumbix {

// The progress sounds of a part purchase, by Sound-table id.
enum class PartSound : int {
    None = 0,
    Part100Percent = 107,
    Part50Percent = 108,
    RoleComplete = 109,
    SystemComplete = 111,
};

std::string_view PartSoundName(PartSound sound);

} // namespace brumbix
