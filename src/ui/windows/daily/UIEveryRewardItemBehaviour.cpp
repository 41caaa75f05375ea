/*
 * Fills a single day's cell of the reward grid from the item and language tables. The owner calls
 * ShowUI with the cell's day, its item and the current day; the cell keeps none of them, so it
 * must be called again whenever one changes.
 */
#include "ui/windows/daily/UIEveryRewardItemBehaviour.h"

#include "framework/core/item/ItemInfo.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/windows/daily/ItemIcon.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIEveryRewardItemBehaviour);

const WidgetTable<UIEveryRewardItemBehaviour>& UIEveryRewardItemBehaviour::Widgets() {
    using W = WidgetTable<UIEveryRewardItemBehaviour>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIEveryRewardItemBehaviour::m_DayText>(0),
        W::Bind<BridgeList::Texts, &UIEveryRewardItemBehaviour::m_RewardText>(1),
        W::Bind<BridgeList::Images, &UIEveryRewardItemBehaviour::m_IconImage>(0),
        W::Bind<BridgeList::ChildObjects, &UIEveryRewardItemBehaviour::m_CanrewardObj>(0),
    };
    return table;
}

void UIEveryRewardItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIEveryRewardItemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIEveryRewardItemBehaviour::ShowUI(std::int32_t day, const ItemInfo& item, std::int32_t today) {
    const Item_TableLoader& items = GameEntry::Table().Item();
    const Language_TableLoader& language = GameEntry::Table().Language();
    // The lookup result is dereferenced below, so the id is checked first. An id that is not in
    // the table leaves the icon and the day text untouched, while the mark and the count are still
    // set.
    if (items.Contains(item.ItemId())) {
        SetItemIcon(m_IconImage.Get(), items.Item(item.ItemId())->Icon(), true);
        // Day names are consecutive entries in the language table: day 3 reads text 401003.
        Utility::VexelAPI::SetText(m_DayText.Get(), language.GetString(kDayText + day));
    }
    Utility::HostkitAPI::SetActive(m_CanrewardObj.Get(), day == today);
    // Text 1 receives the count as its argument, so how an amount is written is decided by the
    // language table.
    Utility::VexelAPI::SetText(m_RewardText.Get(), language.GetString(1, item.ItemCount()));
}

} // namespace brumbix
