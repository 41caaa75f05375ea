#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace brumbix {

class UIEveryRewardItemBehaviour;

namespace host {
class Button;
class GameObject;
class GridLayoutGroup;
} // namespace host

// The daily login reward: one cell per day of the cycle with today's marked, and the button that
// collects today's reward and announces it.
//
// Bridge: Buttons [mask, collect], ChildObjects [scroll area], GridLayoutGroups [cells' parent],
// Templates [cell].
class UIEveryDayWindow final : public UIWindow, public IPointClick {
public:
    static const WidgetTable<UIEveryDayWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClick(host::GameObject* clicked) override;

    void OnClickOkBtn();
    std::int32_t Today() const { return today; }
    const std::vector<UIEveryRewardItemBehaviour*>& Cells() const { return list_items; }

private:
    void AddItems();

    std::map<std::int32_t, ItemInfo> dic_rewardItems;
    std::int32_t today = 1;
    std::vector<UIEveryRewardItemBehaviour*> list_items;

    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_OkBtn;
    BoundWidget<host::GameObject> m_SrObj;
    BoundWidget<host::GridLayoutGroup> m_ContentGrid;
    BoundWidget<host::GameObject> m_EveryRewardItemObj;
};

} // namespace brumbix
