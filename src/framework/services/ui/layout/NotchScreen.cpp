/*
 * Answers that the screen has no notch, whatever the device.
 */
#include "framework/services/ui/layout/NotchScreen.h"

namespace brumbix {

bool AskPlatformIsNotchScreen() {
    return false;
}

} // namespace brumbix
