#include "framework/core/setting/EGameConfig.h"

#include <array>
#include <string_view>

namespace brumbix {

std::string EGameConfigName(EGameConfig config) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "None",        "AutoRotationSpeed", "Music",          "Sfx", "Vibra", "Language",
        "UserAccount", "HasShowedStar",     "FirstLauchTime",
    };
    const int value = static_cast<int>(config);
    if (value >= 0 && value < static_cast<int>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

} // namespace brumbix
