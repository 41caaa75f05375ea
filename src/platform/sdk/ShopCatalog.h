#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brumbix {

// A shop row as the store SDKs need it: its id and its App Store product id.
struct ShopCatalogRow {
    int id = 0;
    std::string iosId;
};

// Gives the shop table's rows in table order; set by the game once its tables are loaded.
using ShopCatalogSource = std::function<std::vector<ShopCatalogRow>()>;

} // namespace brumbix
