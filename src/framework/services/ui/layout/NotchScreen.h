#pragma once

namespace brumbix {

// The platform's answer to whether the screen has a notch; a desktop window has none.
bool AskPlatformIsNotchScreen();

} // namespace brumbix
