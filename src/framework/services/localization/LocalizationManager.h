#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class LocalizationManager final : public GameModule {};

} // namespace brumbix
