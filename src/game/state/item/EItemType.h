#pragma once

namespace brumbix {

// Item ids with a meaning in code besides coins (1) and diamonds (2); None marks no item.
enum class EItemType : int {
    None = 99,
    Ad = 100,
    TimeTravel = 101,
    CellProduceMultipleOnClick = 102,
    SpinNumLimit = 103,
    DoubleBuf = 104,
};

// The two currencies.
inline constexpr int kItemIdCoin = 1;
inline constexpr int kItemIdDiamond = 2;

} // namespace brumbix
