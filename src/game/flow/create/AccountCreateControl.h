#pragma once

#include "framework/core/control/ControlBase.h"

#include <cstdint>

namespace brumbix {

// Makes the single account record of a new player.
class AccountCreateControl final : public ControlBase {
public:
    void Create(std::int32_t roleId);
};

} // namespace brumbix
