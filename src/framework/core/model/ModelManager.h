#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class ModelManager final : public GameModule {};

} // namespace brumbix
