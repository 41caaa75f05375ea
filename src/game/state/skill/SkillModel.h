#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/parts/IPartSkillBuffer.h"
#include "game/state/skill/SkillData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace brumbix {

// The skill records (module Skill) and the production multiplier they give a part.
class SkillModel final : public ModelBaseInt<SkillData>, public IPartSkillBuffer {
public:
    EModuleType ModuleType() const override { return EModuleType::Skill; }

    void OnInit() override;
    void OnDeInit() override;
    // After the records load, the parts loaded before them take their multipliers again, so a reload
    // produces as much as before it.
    void OnInitData(std::string_view jsonStr) override;
    void Clear() override;

    // Every common skill, plus each role skill of the role that is unlocked, below its maximum and whose
    // part is of the role's quality; by skill id.
    std::vector<SkillData*> GetSkillsByRoleId(std::int32_t role) const;
    // The first skill of that type, or none.
    SkillData* GetSkillData(ESkillType type) const;
    // The product of the factors of every skill of the role and part, locked or not; 1 without any.
    double GetPartSkillBuffer(std::int32_t role, std::int32_t part) const override;

private:
    void ReleaseTrackers();
};

} // namespace brumbix
