#pragma once

#include "framework/core/control/ControlBase.h"

#include <cstdint>
#include <vector>

namespace brumbix {

class Tab_Skill;

// Makes locked skill records at level 0: the common skills, or a role's skills.
class SkillCreateControl final : public ControlBase {
public:
    void CreateCommonSkill();
    void CreateSkillByRoleId(std::int32_t roleId);
    void CreateSkillData(const std::vector<const Tab_Skill*>& rows);
};

} // namespace brumbix
