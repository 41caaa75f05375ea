/*
 * Loads, stores and resets a single purchase record; the keys read and written must stay the same,
 * and the row id and time feed ShopModel's purchase counts.
 */
#include "game/state/shop/ShopData.h"

#include "framework/core/json/ExtendJsonData.h"

namespace brumbix {

void ShopData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetULong(jsonData, "Id"));
    m_TableId = ExtendJsonData::GetInt(jsonData, "tableId");
    m_BuyTime = ExtendJsonData::GetDateTime(jsonData, "buyTime");
}

void ShopData::WriteData(JsonData& jsonData) const {
    jsonData["tableId"] = m_TableId;
    jsonData["buyTime"] = m_BuyTime;
}

void ShopData::ClearData() {
    SetId(0);
    m_TableId = 0;
    m_BuyTime = DateTime();
}

} // namespace brumbix
