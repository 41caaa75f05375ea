#pragma once

#include <string>

namespace brumbix {

// JSON snapshots of the player's progress for the start-of-day analytics: the finished roles' ids, each
// unfinished role with its parts' levels, the unlocked skills with their roles and levels, and the
// prestige history. Read from the models on each call; nothing is kept.
class HumanLogger final {
public:
    HumanLogger() = delete;

    // [1,3]
    static std::string QueryFinishRole();
    // [{"Id":2,"Parts":[{"Id":2101,"CurrentLevel":5},...]},...]
    static std::string QueryUnFinishRole();
    // [{"Id":11,"RoleId":1,"CurrentLevel":3},...]
    static std::string QueryAllSkill();
    // {"Count":2,"Ratio":1.5}
    static std::string QueryPrestige();
};

} // namespace brumbix
