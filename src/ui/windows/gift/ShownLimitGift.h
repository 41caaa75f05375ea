#pragma once

namespace brumbix {

class GiftData;
class UIWindow;

// The limited gift a gift window opens on: the first one on offer. With none on offer the window closes
// at once and the main screen's gift button is told to refresh.
GiftData* ShownLimitGift(UIWindow& window);

} // namespace brumbix
