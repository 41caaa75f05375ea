#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class TCPManager final : public GameModule {};

} // namespace brumbix
