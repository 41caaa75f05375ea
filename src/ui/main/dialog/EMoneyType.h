#pragma once

namespace brumbix {

// What a floating text or a money toast shows an icon of.
enum class EMoneyType : int { None = 0, Coin = 1, Diamond = 2 };

} // namespace brumbix
