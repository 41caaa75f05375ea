/*
 * Stores which parts belong to a role's system and borrows the name and icon from one part's table
 * row. The saved list has to be filled before InitTableData looks up that row, and the two getters
 * read the row it found.
 */
#include "game/state/parts/SystemData.h"

#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/state/table/CultureTable.h"

#include <algorithm>

namespace brumbix {

void SystemData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_RoleId = ExtendJsonData::GetInt(jsonData, "RoleId");
    m_Sort = ExtendJsonData::GetInt(jsonData, "Sort");
    m_QualityLevel = ExtendJsonData::GetEnum<EQualityLevel>(jsonData, "QualityLevel");
    m_PartsList = ExtendJsonData::GetList<std::int32_t>(jsonData, "PartsList");
}

void SystemData::WriteData(JsonData& jsonData) const {
    jsonData["RoleId"] = m_RoleId;
    jsonData["Sort"] = m_Sort;
    jsonData["QualityLevel"] = static_cast<int>(m_QualityLevel);
    jsonData["PartsList"] = m_PartsList;
}

// A system without parts gets no row, so its name reads as 0 and its icon as an empty text.
// AddPartId leaves the row alone, so a part added to an empty system shows its name after the next
// InitTableData.
void SystemData::InitTableData() {
    m_Row = m_PartsList.empty() ? nullptr : GameEntry::Table().Culture().Item(m_PartsList.front());
}

void SystemData::ClearData() {
    SetId(0);
    m_RoleId = 0;
    m_Sort = 0;
    m_QualityLevel = EQualityLevel::None;
    m_PartsList.clear();
    m_Row = nullptr;
}

std::int32_t SystemData::GetSystemName() const {
    return m_Row != nullptr ? m_Row->SystemName() : 0;
}

std::string SystemData::GetSystemIcon() const {
    return m_Row != nullptr ? m_Row->SystemIcon() : std::string();
}

void SystemData::AddPartId(std::int32_t partId) {
    if (std::find(m_PartsList.begin(), m_PartsList.end(), partId) == m_PartsList.end()) {
        m_PartsList.push_back(partId);
    }
}

} // namespace brumbix
