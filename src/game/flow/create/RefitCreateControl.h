#pragma once

#include "framework/core/control/ControlBase.h"

#include <cstdint>

namespace brumbix {

// Makes a role's locked refit records.
class RefitCreateControl final : public ControlBase {
public:
    void Create(std::int32_t roleId);
};

} // namespace brumbix
