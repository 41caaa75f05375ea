#pragma once

#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"

#include <cstdint>

namespace brumbix {

class ItemInfo;

namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// One day of the login reward cycle: the day, its item and count, and a mark on today's cell.
//
// Bridge: Texts [day, count], Images [icon], ChildObjects [today's mark].
class UIEveryRewardItemBehaviour final : public UIBehaviour {
public:
    static constexpr std::int32_t kDayText = 401000;

    static const WidgetTable<UIEveryRewardItemBehaviour>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;

    void ShowUI(std::int32_t day, const ItemInfo& item, std::int32_t today);

private:
    BoundWidget<host::Text> m_DayText;
    BoundWidget<host::Text> m_RewardText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::GameObject> m_CanrewardObj;
};

} // namespace brumbix
