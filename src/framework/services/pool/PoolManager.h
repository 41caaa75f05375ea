#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class PoolManager final : public GameModule {};

} // namespace brumbix
