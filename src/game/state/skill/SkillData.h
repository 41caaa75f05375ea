#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/DataBase.h"
#include "game/state/skill/ESkillType.h"
#include "game/state/task/TaskLogicData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix {

class Tab_Skill;
class Tab_SkillEffect;

// One skill, bound to its skill-table row and to the effect row of its level. Common skills (role 0)
// raise the offline rate and time and the coins per tap; role skills multiply one part's production.
class SkillData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void InitTableData() override;
    void ClearData() override;

    bool IsLock() const { return m_IsLock; }
    std::int32_t PartId() const { return m_PartId; }
    std::int32_t CurrentLevel() const { return m_CurrentLevel; }
    const std::vector<std::int32_t>& FinishList() const { return m_FinishList; }
    float GetProgress() const { return m_Progress; }
    const Tab_Skill* TableData() const { return m_Row; }
    const Tab_SkillEffect* EffectData() const { return m_Effect; }

    std::int32_t GetRoleId() const;
    ESkillType GetSkillType() const;
    std::int32_t GetMaxLevel() const;
    bool IsFullLevel() const;
    // Listed with the upgradable skills: every type but the two offline ones.
    bool CanShow() const;
    std::string GetSkillIcon() const;
    std::int32_t GetName() const;
    std::int32_t GetName2() const;
    std::int32_t GetProduceValueType() const;
    // The effect value: of the next level's row for a role skill, of the current one for a common skill.
    std::int64_t GetProduce() const;
    // The coin price of the next level, from the same row as the effect.
    float GetUpgradeCost() const;
    // Raises the level by n, at most to the maximum; fires the level events and saves.
    void AddLevel(std::int32_t n);
    const ItemList& GetUnlockItem() const { return m_UnlockItems; }
    void OnPartUnlockProgress(std::int32_t id);
    void OnPartUnlock(std::int32_t id);
    const TaskHandle& UnlockTracker() const { return m_Tracker; }
    void ReleaseTracker() { m_Tracker.Release(); }

private:
    // The row the effect and price come from, or none.
    const Tab_SkillEffect* PricedRow() const;
    void BindEffect();
    void Save();

    bool m_IsLock = false;
    std::int32_t m_PartId = 0;
    std::int32_t m_CurrentLevel = 0;
    std::vector<std::int32_t> m_FinishList;

    float m_Progress = 0.0f;
    std::int32_t m_MaxLevel = 0;
    ItemList m_UnlockItems;
    const Tab_Skill* m_Row = nullptr;
    const Tab_SkillEffect* m_Effect = nullptr;
    TaskHandle m_Tracker;
};

} // namespace brumbix
