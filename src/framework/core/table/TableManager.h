#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class TableManager final : public GameModule {};

} // namespace brumbix
