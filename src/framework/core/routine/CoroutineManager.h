#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class CoroutineManager final : public GameModule {};

} // namespace brumbix
