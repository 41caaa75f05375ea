/*
 * Fills one spin-wheel cell from a turntable row: Widgets maps bridge slots to members, InitWidget
 * binds them, and Show then writes the amount and icon until DestroyWidget resets the bindings.
 */
#include "ui/windows/spin/UISpineItemBehaviour.h"

#include "framework/core/item/ItemInfo.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/TurntableTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/windows/daily/ItemIcon.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UISpineItemBehaviour);

const WidgetTable<UISpineItemBehaviour>& UISpineItemBehaviour::Widgets() {
    using W = WidgetTable<UISpineItemBehaviour>;
    static const W table{
        W::Bind<BridgeList::Texts, &UISpineItemBehaviour::m_NumText>(0),
        W::Bind<BridgeList::Images, &UISpineItemBehaviour::m_IconImage>(0),
        W::Bind<BridgeList::ChildObjects, &UISpineItemBehaviour::m_SelectedObj>(0),
    };
    return table;
}

void UISpineItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UISpineItemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UISpineItemBehaviour::Show(const Tab_Turntable& row) {
    const ItemInfo* prize = GameEntry::Table().Turntable().GetReward(row.Id());
    // A row without a reward returns before either widget is touched, so the cell keeps the amount
    // and icon it had.
    if (prize == nullptr) {
        return;
    }
    // The amount comes from the reward and is passed as an argument to language entry 1, while the
    // icon comes from the turntable row itself.
    Utility::VexelAPI::SetText(m_NumText.Get(),
                               GameEntry::Table().Language().GetString(1, prize->ItemCount()));
    SetItemIcon(m_IconImage.Get(), row.Icon(), false);
}

} // namespace brumbix
