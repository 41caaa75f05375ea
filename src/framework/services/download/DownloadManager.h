#pragma once

#include "framework/core/registry/GameModule.h"

namespace brumbix {

class DownloadManager final : public GameModule {};

} // namespace brumbix
