/*
 * Writes the keys common to all shares in a fixed order, calling a hook at each place where a kind
 * may add its own.
 */
#include "platform/bridge/ShareInfo.h"

namespace brumbix {

std::string SDKShareContentInfo::ToJsonString() {
    AddChannelAndId();
    AddMessage("ObjectType", std::to_string(static_cast<int>(shareType)));
    AddMessage("Scene", std::to_string(static_cast<int>(shareScene)));
    AddMessage("Title", title);
    AddTextKey();
    AddMessage("Description", description);
    AddMessage("ImagePath", imagePath);
    AddOwnKeys();
    return WriteMessage();
}

} // namespace brumbix
