#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class UIManager final : public GameModule {};

} // namespace brumbix
