#pragma once

#include "framework/core/control/ControlBase.h"

#include <cstdint>

namespace brumbix {

// Makes a role's part records and the system records that group them.
class PartCreateControl final : public ControlBase {
public:
    // False when the role has no parts.
    bool CreatePartsByRoleId(std::int32_t roleId);
};

} // namespace brumbix
