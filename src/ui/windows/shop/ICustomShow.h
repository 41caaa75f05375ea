#pragma once

#include "framework/core/item/ItemInfo.h"

namespace brumbix {

class Tab_Shop;

// How the shop window hands a cell its row: the row, its goods and whether a tap may buy.
class ICustomShow {
public:
    virtual void Show(const Tab_Shop& row, const ItemList& goods, bool canClick) = 0;

protected:
    ~ICustomShow() = default;
};

} // namespace brumbix
