/*
 * Reads the goods for sale and builds two views of them: a sorted list for display and a map of
 * what each row gives. Both are built anew on each call, so a caller that needs them often should
 * keep the result.
 */
#include "game/state/table/ShopTable.h"

#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/table/TableItems.h"

#include <algorithm>
#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Shop_TableLoader);

void Tab_Shop::ReadTable(const TableRow& row, TableMap<Tab_Shop>& tableMap) {
    row.Require(14);
    auto t = std::make_unique<Tab_Shop>();
    t->m_Id = row.Int(1);
    t->m_Type = row.Int(3);
    t->m_Sort = row.Int(4);
    t->m_Currency = row.Int(5);
    t->m_Count = row.Float(6);
    t->m_Goods = row.Text(7);
    t->m_Image = row.Text(8);
    t->m_CanBuyMultiples = row.Int(9);
    t->m_BuyLimitDay = row.Int(10);
    t->m_ConfirmBuy = row.Int(11);
    t->m_Trigger = row.Text(12);
    t->m_TimeLimit = row.Int(13);
    t->m_IOSID = row.Text(14);
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

std::vector<const Tab_Shop*> Shop_TableLoader::GetAllShop() const {
    std::vector<const Tab_Shop*> rows;
    for (const auto& row : tableMap.Rows()) {
        if (row->Type() <= 6) {
            rows.push_back(row.get());
        }
    }
    // The stable sort keeps rows with equal Sort in row order: rows A, B, C with Sort 2, 1, 1 come
    // out as B, C, A.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Tab_Shop* a, const Tab_Shop* b) { return a->Sort() < b->Sort(); });
    return rows;
}

std::map<std::int32_t, ItemList> Shop_TableLoader::GetRewardItems() const {
    std::map<std::int32_t, ItemList> rewards;
    for (const auto& row : tableMap.Rows()) {
        // A row whose Goods cannot be read still gets an entry, with an empty list, so finding an
        // id here does not prove that it gives anything. Types above 6 are included, unlike in
        // GetAllShop.
        rewards.emplace(row->Id(), ReadItemList(row->Goods(), GetTableName(), row->Id()));
    }
    return rewards;
}

} // namespace brumbix
