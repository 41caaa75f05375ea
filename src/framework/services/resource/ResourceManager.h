#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class ResourceManager final : public GameModule {};

} // namespace brumbix
