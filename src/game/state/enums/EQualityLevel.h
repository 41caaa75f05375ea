#pragma once

namespace brumbix {

// The quality stage of a role, its systems and its parts.
enum class EQualityLevel : int { None = 0, One = 1, Two = 2 };

} // namespace brumbix
