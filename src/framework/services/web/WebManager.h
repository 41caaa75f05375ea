#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class WebManager final : public GameModule {};

} // namespace brumbix
