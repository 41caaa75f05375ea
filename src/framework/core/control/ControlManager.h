#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class ControlManager final : public GameModule {};

} // namespace brumbix
