/*
 * Loads, saves and resets the record of one grant; the keys in WriteData have to match those
 * UpdateData reads, or the field is lost on the next load.
 */
#include "game/state/item/ItemData.h"

#include "framework/core/json/ExtendJsonData.h"

namespace brumbix {

void ItemData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetULong(jsonData, "Id"));
    m_ItemID = ExtendJsonData::GetInt(jsonData, "ItemID");
    m_ItemCount = ExtendJsonData::GetULong(jsonData, "ItemCount");
    m_TimeGet = ExtendJsonData::GetDateTime(jsonData, "Time_Get");
    m_Source = ExtendJsonData::GetEnum<EItemSource>(jsonData, "Source");
}

void ItemData::WriteData(JsonData& jsonData) const {
    jsonData["ItemID"] = m_ItemID;
    jsonData["ItemCount"] = m_ItemCount;
    jsonData["Time_Get"] = m_TimeGet;
    jsonData["Source"] = static_cast<int>(m_Source);
}

// Puts the fields back to the values a new record starts with, so a pooled record carries nothing
// over from its last grant.
void ItemData::ClearData() {
    SetId(0);
    m_ItemID = -1;
    m_ItemCount = 0;
    m_TimeGet = DateTime();
    m_Source = EItemSource::Max;
}

void ItemData::Init(std::int32_t itemId, std::uint64_t itemCount, const DateTime& time, EItemSource source) {
    m_ItemID = itemId;
    m_ItemCount = itemCount;
    m_TimeGet = time;
    m_Source = source;
}

} // namespace brumbix
