#pragma once

#include "framework/core/control/ControlBase.h"

#include <cstdint>

namespace brumbix {

// Makes one tutorial step record per Guide row.
class GuideCreateControl final : public ControlBase {
public:
    void Create();
};

} // namespace brumbix
