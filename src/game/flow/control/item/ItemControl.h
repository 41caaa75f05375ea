#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"
#include "game/state/item/EItemSource.h"

namespace brumbix {

class GameEventArgs;
class ItemInfo;

// The one place a grant takes effect: every AddItem is recorded in the items model and applied to the
// balances and boosts. Grants travel by value, so two grants of one frame never share an item.
class ItemControl final : public ControlBase {
public:
    void OnAddItem(ObjectRef sender, const GameEventArgs& e);
    // Applies one grant; an id that is not a row of the Item table is logged and ignored.
    void DealTheAddItem(const ItemInfo& item, EItemSource source, bool show);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
