#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class TimerManager final : public GameModule {};

} // namespace brumbix
