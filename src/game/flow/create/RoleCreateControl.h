#pragma once

#include "framework/core/control/ControlBase.h"

#include <cstdint>

namespace brumbix {

// Makes a role's record with its parts, skills and refits.
class RoleCreateControl final : public ControlBase {
public:
    // True when the role was created.
    bool Create(std::int32_t roleId);
};

} // namespace brumbix
