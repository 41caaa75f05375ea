#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class EventManager final : public GameModule {};

} // namespace brumbix
