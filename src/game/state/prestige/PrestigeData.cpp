#include "game/state/prestige/PrestigeData.h"

#include "framework/core/item/ExtendsBasetype.h"
#include "framework/core/json/ExtendJsonData.h"

namespace brumbix {

void PrestigeData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    // Read as text, so a missing value reads as 0.
    m_Value = ExtendsBasetype::ToDouble(ExtendJsonData::GetString(jsonData, "value"));
}

void PrestigeData::WriteData(JsonData& jsonData) const {
    jsonData["value"] = m_Value;
}

void PrestigeData::ClearData() {
    SetId(0);
    m_Value = 1.0;
}

} // namespace brumbix
