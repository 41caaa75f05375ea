#pragma once

namespace brumbix {

// How many levels one press of a part's upgrade button buys.
enum class EGrowLevel : int { None = 0, One = 1, Ten = 10, Hundred = 100 };

} // namespace brumbix
