#pragma once

#include <string_view>

namespace brumbix {

// The sound groups the game plays on; the Sound table's group column names one of them.
struct SoundGroupName {
    static constexpr std::string_view Music = "Music";
    static constexpr std::string_view Sound = "Sound";
    static constexpr std::string_view UISound = "UISound";
};

} // namespace brumbix
