#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/config/SceneEffectData.h"
#include "game/state/role/RoleData.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brumbix {

// The role records (module Role): one for every row of the role table, a placeholder until the role has a
// record of its own. Decides which roles are unlocked, waiting or out of play, and gives the scene's
// speed and effect step for a role's progress.
class RoleModel final : public ModelBaseInt<RoleData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Role; }

    // Makes the placeholders, lists every role id as the module's ids and builds the scene steps.
    void OnInit() override;
    void OnDeInit() override;
    // Releases the roles' trackers and tip timers, then deletes the records.
    void Clear() override;

    // The unlock set-up of every role that is not unlocked.
    void RegisterUnlock();
    // The unlocked roles, in role-table order.
    std::vector<RoleData*> GetActiveRoles() const;
    // The roles read from storage or created since.
    std::vector<RoleData*> GetUnlockRoles() const;
    // Some role not yet unlocked, not marked by the tutorial, is affordable now and follows a role that is
    // built far enough.
    bool IsHaveLockRole() const;
    void FinishGuide();
    // The first scene step whose threshold the role's progress has reached; none without a record.
    const SceneEffectData* GetSceneEffect(std::int32_t roleId) const;
    // The speed of the step with that threshold; 1 when there is none.
    float GetSceneSpeed(std::int32_t stepId) const;
    const std::array<SceneEffectData, 4>& SceneEffects() const { return m_SceneEffects; }

private:
    static bool IsWaiting(const RoleData& role);
    // Ends the roles' trackers and tip timers while the modules still run.
    void ReleaseOwned();

    std::array<SceneEffectData, 4> m_SceneEffects{};
};

} // namespace brumbix
