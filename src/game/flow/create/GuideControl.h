#pragma once

#include "framework/core/control/ControlBase.h"

namespace brumbix {

// Entered and exited by the guide model with its own life; it has no rules of its own.
class GuideControl final : public ControlBase {};

} // namespace brumbix
