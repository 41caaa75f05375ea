#pragma once

namespace brumbix {

// Lock: not owned; Equip: owned and fitted; Unload: owned, not fitted.
enum class ERefitStatus : int {
    None = 0,
    Lock = 1,
    Equip = 2,
    Unload = 3,
};

} // namespace brumbix
