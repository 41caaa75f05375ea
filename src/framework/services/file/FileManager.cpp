#include "framework/services/file/FileManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

FileManager& GameEntry::File() {
    return static_cast<FileManager&>(Slot(ModuleSlot::File));
}

} // namespace brumbix
