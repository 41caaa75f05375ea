/*
 * Picks the first limited gift for a window or, when there is none or no GiftModel, closes that
 * window, fires RefreshLimitGift and returns null, on which the caller must stop because its
 * window has already been told to close.
 */
#include "ui/windows/gift/ShownLimitGift.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIWindow.h"
#include "game/state/event/UIEvent.h"
#include "game/state/gift/GiftModel.h"

#include <vector>

namespace brumbix {

GiftData* ShownLimitGift(UIWindow& window) {
    GiftModel* gifts = LookUpModel<GiftModel>();
    const std::vector<GiftData*> shown =
        gifts != nullptr ? gifts->GetLimitTimeGift() : std::vector<GiftData*>{};
    if (shown.empty()) {
        GameEntry::UI().CloseWindowInstance(&window);
        GameEntry::Event().Fire(&window, UIEvent::RefreshLimitGift);
        return nullptr;
    }
    return shown.front();
}

} // namespace brumbix
