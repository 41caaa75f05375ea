#pragma once

#include "framework/core/model/DataBase.h"
#include "game/state/enums/EQualityLevel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix {

class Tab_Culture;

// One system of one role (id: role id x 100 + system number) with the ids of its parts in table order.
// Its name and icon come from the part-table row of its first part.
class SystemData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void InitTableData() override;
    void ClearData() override;

    std::int32_t RoleId() const { return m_RoleId; }
    std::int32_t Sort() const { return m_Sort; }
    EQualityLevel QualityLevel() const { return m_QualityLevel; }
    const std::vector<std::int32_t>& PartsList() const { return m_PartsList; }

    std::int32_t GetSystemName() const;
    std::string GetSystemIcon() const;
    // Appends the part when it is not listed yet.
    void AddPartId(std::int32_t partId);
    void SetRoleId(std::int32_t roleId) { m_RoleId = roleId; }
    void SetSort(std::int32_t sort) { m_Sort = sort; }
    void SetQualityLevel(EQualityLevel quality) { m_QualityLevel = quality; }

private:
    std::int32_t m_RoleId = 0;
    std::int32_t m_Sort = 0;
    EQualityLevel m_QualityLevel = EQualityLevel::None;
    std::vector<std::int32_t> m_PartsList;
    const Tab_Culture* m_Row = nullptr;
};

} // namespace brumbix
