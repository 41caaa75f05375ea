#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class ProcedureManager final : public GameModule {};

} // namespace brumbix
