#pragma once

#include "framework/core/item/ItemInfo.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

// The item list of a table cell ("id*count;..."); a cell that cannot be read is logged with its table
// and row and gives an empty list, so a bad edit never stops the game.
ItemList ReadItemList(std::string_view text, std::string_view tableName, std::int32_t id);

} // namespace brumbix
