#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/DataBase.h"
#include "game/state/enums/EQualityLevel.h"
#include "game/state/task/TaskLogicData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix {

class Tab_Culture;

// One part of one role, bound to its part-table row: its level, lock state and unlock progress, and from
// the row and the skills its coin production and the price of its next level. Saved at every change.
class PartsData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void InitTableData() override;
    void ClearData() override;

    bool IsLock() const { return m_IsLock; }
    std::int32_t CurrentLevel() const { return m_CurrentLevel; }
    std::int32_t RoleId() const { return m_RoleId; }
    std::int32_t SystemId() const { return m_SystemId; }
    EQualityLevel QualityLevel() const { return m_QualityLevel; }
    const std::vector<std::int32_t>& FinishList() const { return m_FinishList; }
    bool IsEquip() const { return m_IsEquip; }
    const Tab_Culture* TableData() const { return m_Row; }

    std::int32_t GetMaxLevel() const { return m_MaxLevel; }
    bool IsFullLevel() const { return m_CurrentLevel >= m_MaxLevel; }
    float GetProgress() const { return m_Progress; }
    // The skill multiplier; 0 until first computed.
    double SkillBuffer() const { return m_SkillBuffer; }
    // Coins per second of this part: 0 without a row or below level 1.
    double GetProduce() const;
    // The price of the next single level, truncated toward zero; 0 without a row or a cost band.
    std::int64_t GetUpgradeCost() const;
    // Raises the level by n, at most to the maximum; fires the level events and saves.
    void AddLevel(std::int32_t n);
    void CalculateSkillBuffer();
    // The unlock conditions (part id and needed level), filled only while the part was locked when read.
    const ItemList& GetUnlockItem() const { return m_UnlockItems; }
    void OnPartUnlockProgress(std::int32_t id);
    void OnPartUnlock(std::int32_t id);
    // The unlock tracker of this part, while it runs.
    const TaskHandle& UnlockTracker() const { return m_Tracker; }
    void ReleaseTracker() { m_Tracker.Release(); }

    std::int32_t GetPartName() const;
    std::int32_t GetPartName2() const;
    std::string GetPartIcon() const;
    std::string GetPartModelName() const;
    std::int32_t GetSort() const;
    bool GetIsColor() const;

private:
    void RefreshProgress();
    void Save();

    std::int32_t m_RoleId = 0;
    std::int32_t m_SystemId = 0;
    bool m_IsLock = true;
    std::int32_t m_CurrentLevel = 0;
    std::vector<std::int32_t> m_FinishList;
    EQualityLevel m_QualityLevel = EQualityLevel::None;
    bool m_IsEquip = true;

    std::int32_t m_MaxLevel = 1;
    float m_Progress = 0.0f;
    double m_SkillBuffer = 0.0;
    ItemList m_UnlockItems;
    const Tab_Culture* m_Row = nullptr;
    TaskHandle m_Tracker;
};

} // namespace brumbix
