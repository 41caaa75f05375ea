#pragma once

namespace brumbix {

// How a tutorial step guides: forced, weak (may be ignored; replayed after a prestige), or a forced step
// of the high-level groups.
enum class EGuideType : int {
    None = 0,
    ForceGuide = 1,
    WeakGuide = 2,
    HighLevelForceGuide = 3,
};

} // namespace brumbix
