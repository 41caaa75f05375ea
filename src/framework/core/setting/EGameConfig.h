#pragma once

#include <string>

namespace brumbix {

// The player settings kept in the preferences store; None is never stored.
enum class EGameConfig : int {
    None = 0,
    AutoRotationSpeed = 1,
    Music = 2,
    Sfx = 3,
    Vibra = 4,
    Language = 5,
    UserAccount = 6,
    HasShowedStar = 7,
    FirstLauchTime = 8,
};

// The enumerator's name ("Language"), or the number in decimal for a value without one.
std::string EGameConfigName(EGameConfig config);

} // namespace brumbix
