#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class SoundManager final : public GameModule {};

} // namespace brumbix
