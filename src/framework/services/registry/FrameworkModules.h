#pragma once

#include "framework/core/registry/GameEntry.h"

#include <memory>

namespace brumbix {

// Makes the framework module of each registry slot; handed to GameEntry::Create.
std::unique_ptr<GameModule> CreateFrameworkModule(ModuleSlot slot);

} // namespace brumbix
