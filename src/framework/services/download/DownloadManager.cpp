#include "framework/services/download/DownloadManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

DownloadManager& GameEntry::Download() {
    return static_cast<DownloadManager&>(Slot(ModuleSlot::Download));
}

} // namespace brumbix
