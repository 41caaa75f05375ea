#pragma once

#include <cstddef>
#include <cstdint>

namespace brumbix {

class Tab_Shop;

// Which view the shop draws a row with.
enum class ShopCellKind { Advert, TwoGoods, Gift, Small, SmallSecondLook, None };

// The first rule that fits: advert-priced (or row 10019), two goods, a gift pack whose cell is not made
// yet, then a small cell for exactly one good; anything else is left out.
ShopCellKind ChooseShopCell(const Tab_Shop& row, std::size_t goodsCount, bool giftCellMade);

// Whether the row is one of the four gift packs.
bool IsShopGiftRow(std::int32_t shopId);

} // namespace brumbix
