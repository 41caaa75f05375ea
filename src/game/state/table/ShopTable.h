#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brumbix {

// One thing for sale ("Tables/Shop.txt"), the limited-time gifts (Type 6) included.
class Tab_Shop final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Shop>& tableMap);

    std::int32_t Id() const { return m_Id; }
    // The shop section 0 to 5; 6 a limited-time gift; above 6 not listed in the shop.
    std::int32_t Type() const { return m_Type; }
    std::int32_t Sort() const { return m_Sort; }
    // 1 real money, 2 diamonds, 3 a rewarded advert.
    std::int32_t Currency() const { return m_Currency; }
    float Count() const { return m_Count; }
    // What is bought: "id*count;...".
    const std::string& Goods() const { return m_Goods; }
    const std::string& Image() const { return m_Image; }
    // 0 unlimited, n > 0 at most n in all, n < 0 at most -n a day.
    std::int32_t CanBuyMultiples() const { return m_CanBuyMultiples; }
    std::int32_t BuyLimitDay() const { return m_BuyLimitDay; }
    // The Language id of the confirmation text; 0 or less asks nothing.
    std::int32_t ConfirmBuy() const { return m_ConfirmBuy; }
    // For gifts: kind, role sort, system and part joined by "_".
    const std::string& Trigger() const { return m_Trigger; }
    // For gifts: seconds the offer stays open.
    std::int32_t TimeLimit() const { return m_TimeLimit; }
    const std::string& IOSID() const { return m_IOSID; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Type = 0;
    std::int32_t m_Sort = 0;
    std::int32_t m_Currency = 0;
    float m_Count = 0;
    std::string m_Goods;
    std::string m_Image;
    std::int32_t m_CanBuyMultiples = 0;
    std::int32_t m_BuyLimitDay = 0;
    std::int32_t m_ConfirmBuy = 0;
    std::string m_Trigger;
    std::int32_t m_TimeLimit = 0;
    std::string m_IOSID;
};

class Shop_TableLoader final : public TableLoader<Tab_Shop> {
public:
    std::string GetTableName() const override { return "Tables/Shop.txt"; }

    // The rows whose Type is 6 or less, by Sort ascending.
    std::vector<const Tab_Shop*> GetAllShop() const;
    // A new map from every row id to a new list of pooled items of its Goods.
    std::map<std::int32_t, ItemList> GetRewardItems() const;
};

} // namespace brumbix
