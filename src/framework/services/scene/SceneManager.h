#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class SceneManager final : public GameModule {};

} // namespace brumbix
