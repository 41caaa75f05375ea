#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class TimeManager final : public GameModule {};

} // namespace brumbix
