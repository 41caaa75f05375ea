#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/DataBase.h"
#include "game/state/enums/EQualityLevel.h"
#include "game/state/role/ELockType.h"
#include "game/state/task/TaskLogicData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brumbix {

class Tab_Role;

// One vehicle of the role table: its level (the levels bought on its parts), lock state, quality stage
// and systems. Its unlock items are at once its price and its unlock conditions.
class RoleData final : public DataBase<std::int32_t> {
public:
    // The maximum level of a role that has no record of its own yet.
    static constexpr std::int32_t kPlaceholderMaxLevel = 2147483647;

    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void InitTableData() override;
    void ClearData() override;

    std::int32_t CurrentLevel() const { return m_CurrentLevel; }
    std::int32_t MaxLevel() const { return m_MaxLevel; }
    ELockType LockType() const { return m_LockType; }
    EQualityLevel QualityLevel() const { return m_QualityLevel; }
    const std::vector<std::int32_t>& SystemList() const { return m_SystemList; }
    const std::vector<std::int32_t>& FinishList() const { return m_FinishList; }
    bool IsGuide() const { return m_IsGuide; }
    const Tab_Role* TableData() const { return m_Row; }

    float GetProgress() const { return m_Progress; }
    bool IsFullLevel() const { return m_CurrentLevel >= m_MaxLevel; }
    // Raises the level by the part levels just bought, at most to the maximum; reports the tenths of
    // the build, shows the progress tips, fires RefreshRoleLevel and saves.
    void AddLevel(std::int32_t count);
    const ItemList& GetUnlockItems() const { return m_UnlockItems; }
    // Some unlock item is affordable now (coins or diamonds); false for a role that is not open.
    bool IsCanUnlock() const;
    // The previous role (by Sort) is built past the required percentage; false for the first role.
    bool CheckPreProgress() const;
    void FinishGuide();
    std::string GetHeadImage() const;
    std::string GetRoleModelName() const;
    std::int32_t GetRoleName() const;
    std::int32_t GetRoleName2() const;
    void OnRoleUnlockProgress(std::int32_t id);
    void OnRoleUnlock(std::int32_t id);

    // Binds the row of a role that has no record yet: level 0, an unreachable maximum, not in play.
    void InitPlaceholder(const Tab_Role* row);
    // The unlock set-up: lock state from the row and, for a role waiting for its condition, the tracker.
    void RegisterUnlock();
    const TaskHandle& UnlockTracker() const { return m_Tracker; }
    void ReleaseTracker() { m_Tracker.Release(); }
    // Which progress tips (30, 70, 100 %) have been shown.
    bool IsTipShown(int index) const { return m_TipShown[static_cast<std::size_t>(index)]; }

private:
    void RefreshProgress();
    void SetTipsFromProgress();
    void ShowProgressTip();
    void Save();

    std::int32_t m_CurrentLevel = 0;
    std::int32_t m_MaxLevel = 0;
    ELockType m_LockType = ELockType::None;
    EQualityLevel m_QualityLevel = EQualityLevel::None;
    std::vector<std::int32_t> m_SystemList;
    std::vector<std::int32_t> m_FinishList;
    bool m_IsGuide = false;

    float m_Progress = 0.0f;
    ItemList m_UnlockItems;
    const Tab_Role* m_Row = nullptr;
    std::array<bool, 3> m_TipShown{};
    TaskHandle m_Tracker;
};

} // namespace brumbix
