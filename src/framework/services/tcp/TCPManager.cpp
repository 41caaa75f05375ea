#include "framework/services/tcp/TCPManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

TCPManager& GameEntry::TCP() {
    return static_cast<TCPManager&>(Slot(ModuleSlot::TCP));
}

} // namespace brumbix
