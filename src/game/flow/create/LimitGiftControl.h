#pragma once

#include "framework/core/control/ControlBase.h"

#include <cstdint>

namespace brumbix {

// Makes one closed limited-time gift record per gift row of the Shop table.
class LimitGiftControl final : public ControlBase {
public:
    void Create();
};

} // namespace brumbix
