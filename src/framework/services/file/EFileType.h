#pragma once

#include <string_view>

namespace brumbix {

enum class EFileType : int {
    None = 0,
    Log = 1,
    Image = 2,
    Voice = 3,
    DBData = 4,
    Bundle = 5,
};

// The kind's name ("Image"); its number for a value outside the list.
std::string_view EFileTypeName(EFileType type);

} // namespace brumbix
