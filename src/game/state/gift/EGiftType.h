#pragma once

namespace brumbix {

// Only LimitTime gifts are made.
enum class EGiftType : int {
    None = 0,
    LimitTime = 1,
    EveryDay = 2,
};

} // namespace brumbix
