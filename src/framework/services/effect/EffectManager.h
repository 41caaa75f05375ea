#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class EffectManager final : public GameModule {};

} // namespace brumbix
