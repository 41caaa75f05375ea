#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/parts/PartsData.h"

#include <cstdint>
#include <vector>

namespace brumbix {

// The part records of every role (module Parts), keyed by part id.
class PartsModel final : public ModelBaseInt<PartsData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Parts; }

    void OnInit() override;
    void OnDeInit() override;
    // Releases the parts' unlock trackers, then deletes the records.
    void Clear() override;

    // The role's parts whose quality is at most q, in the model's order.
    std::vector<PartsData*> GetPartsByRoleId(std::int32_t role, EQualityLevel q) const;
    // The role's unlocked parts whose quality is at most the role's; empty without a role record.
    std::vector<PartsData*> GetUnlockPartsByRoleId(std::int32_t role) const;
    // The sum of the maximum levels of the role's parts of exactly quality q.
    std::int32_t GetTotalLevel(std::int32_t role, EQualityLevel q) const;
    // The sum of the current levels of every unlocked part of every role.
    std::int64_t GetTotalLevel() const;
    // Recomputes the skill multiplier of every unlocked part.
    void CalculateSkillBuffers();

private:
    void ReleaseTrackers();
};

} // namespace brumbix
