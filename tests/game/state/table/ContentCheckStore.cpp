/*
 * Compares the store's product list with the shop table in both directions. The JSON file is read
 * first and its products are indexed by shop id. Each shop row is then matched: a row for money
 * needs a product with the right id and price, any other row must have none. A last pass finds
 * products whose shop row does not exist. Only a file of the wrong shape ends the check early.
 */
#include "ContentChecker.h"
#include "game/state/table/ShopTable.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brumbix::test {

ContentProblems CheckStore(TableManager& tables, const std::filesystem::path& storeFile) {
    ContentProblems problems;
    std::vector<std::string>& list = problems["Store"];
    std::ifstream in(storeFile, std::ios::binary);
    const nlohmann::json store = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!store.is_object() || !store.contains("products") || !store["products"].is_array()) {
        list.push_back("store.json: can not be read as {\"products\": [...]}");
        return problems;
    }
    // The pointers refer to elements inside store, which is const and outlives this map, so they
    // stay valid.
    std::map<std::int32_t, const nlohmann::json*> products;
    for (const nlohmann::json& product : store["products"]) {
        if (!product.is_object() || !product.contains("shopId") || !product["shopId"].is_number_integer()) {
            list.push_back("store.json: every product needs a whole-number \"shopId\"");
            continue;
        }
        const std::int32_t id = product["shopId"].get<std::int32_t>();
        // emplace keeps the first product of an id, so a duplicate is reported and its other
        // fields are not compared.
        if (!products.emplace(id, &product).second) {
            list.push_back("store.json: shop row " + std::to_string(id) + " is listed twice");
        }
    }
    // Gives an empty string when the key is missing or holds no string. Such a field then shows up
    // as an ordinary mismatch below instead of raising an exception.
    const auto text = [](const nlohmann::json& product, const char* key) {
        const auto it = product.find(key);
        return it != product.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const Tab_Shop* row : tables.Shop().GetAll()) {
        const auto listed = products.find(row->Id());
        const std::string where = "store.json: shop row " + std::to_string(row->Id());
        // For rows not paid with money, being listed is the mistake; the rest of the loop handles
        // money rows only.
        if (row->Currency() != 1) {
            if (listed != products.end()) {
                list.push_back(where + " is not sold for money (Shop.txt column 5), so the store sells none");
            }
            continue;
        }
        if (listed == products.end()) {
            list.push_back(where + " is sold for money and missing, so it can not be bought");
            continue;
        }
        const nlohmann::json& product = *listed->second;
        // The payment asks for the product "com.zentiplay." and the shop id.
        if (text(product, "productId") != "com.zentiplay." + std::to_string(row->Id())) {
            list.push_back(where + ": the product id is \"com.zentiplay." + std::to_string(row->Id()) + "\"");
        }
        // Two decimals are printed regardless of the value, so 5 becomes "5.00" and a float close
        // to 4.99 becomes "4.99". Comparing text avoids the rounding error of a float comparison.
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", static_cast<double>(row->Count()));
        if (text(product, "price") != price) {
            list.push_back(where + ": the price is " + price + " as in Shop.txt column 6, not \"" +
                           text(product, "price") + "\"");
        }
        // The price text only has to contain the number, which leaves room for a currency sign
        // around it. The price field above must match exactly.
        if (text(product, "priceText").find(price) == std::string::npos) {
            list.push_back(where + ": the price text shows " + price);
        }
    }
    for (const auto& [id, product] : products) {
        if (tables.Shop().Rows().Find(id) == nullptr) {
            list.push_back("store.json: shop row " + std::to_string(id) + " is not in Shop.txt");
        }
    }
    // Taking the list above created the "Store" entry, so a run without findings removes it again.
    // The reference list is invalid from here on.
    if (list.empty()) {
        problems.erase("Store");
    }
    return problems;
}

} // namespace brumbix::test
