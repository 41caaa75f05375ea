#pragma once

namespace brumbix {

// Where a grant came from.
enum class EItemSource : int {
    None = 0,
    EveryDayReward = 1,
    Shop = 2,
    Spin = 3,
    Box = 4,
    Guide = 5,
    Shop_RMB = 6,
    DayTask = 7,
    Profit = 8,
    Energy = 9,
    Max = 10,
};

} // namespace brumbix
