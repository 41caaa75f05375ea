#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class ConfigManager final : public GameModule {};

} // namespace brumbix
