#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class FileManager final : public GameModule {};

} // namespace brumbix
