#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class FsmManager final : public GameModule {};

} // namespace brumbix
