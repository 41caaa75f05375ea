/*
 * Sorts shop rows into cell views by currency, row id and number of goods. It holds no state, so
 * the caller must say whether the gift cell is already made.
 */
#include "ui/windows/shop/ShopCellKind.h"

#include "game/state/table/ShopTable.h"

namespace brumbix {

namespace {

constexpr std::int32_t kVideo = 3;
constexpr std::int32_t kWideRow = 10019;
constexpr std::int32_t kFirstGift = 10020;
constexpr std::int32_t kLastGift = 10023;

} // namespace

bool IsShopGiftRow(std::int32_t shopId) {
    return shopId >= kFirstGift && shopId <= kLastGift;
}

ShopCellKind ChooseShopCell(const Tab_Shop& row, std::size_t goodsCount, bool giftCellMade) {
    if (row.Currency() == kVideo || row.Id() == kWideRow) {
        return ShopCellKind::Advert;
    }
    if (goodsCount == 2) {
        return ShopCellKind::TwoGoods;
    }
    // Once the gift cell is made, a later gift row falls through: with three goods it gives None.
    if (IsShopGiftRow(row.Id()) && !giftCellMade) {
        return ShopCellKind::Gift;
    }
    if (goodsCount != 1) {
        return ShopCellKind::None;
    }
    return row.Id() == 10003 || row.Id() == 10018 ? ShopCellKind::SmallSecondLook : ShopCellKind::Small;
}

} // namespace brumbix
