#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class SettingManager final : public GameModule {};

} // namespace brumbix
