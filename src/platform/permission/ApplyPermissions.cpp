/*
 * Checks one permission name on Start and one more on each focus gain until the names run out.
 */
#include "platform/permission/ApplyPermissions.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

void ApplyPermissions::OnApplicationFocus(bool hasFocus) {
    // The index stops at 3, the last of four names: a gain at 2 moves it to 3, and later gains do
    // nothing.
    if (hasFocus && i <= 2) {
        ++i;
        OlderVersion();
    }
}

void ApplyPermissions::OlderVersion() {
    const std::string_view permission = _olderPermissionName[static_cast<std::size_t>(i)];
    if (!HasUserAuthorizedPermission(permission)) {
        GameEntry::Logger().Info("Permission {0} not asked; granted: false", permission);
    }
    // No camera picture either: the camera permission is never granted here.
}

bool ApplyPermissions::HasUserAuthorizedPermission(std::string_view) {
    return false;
}

} // namespace brumbix
