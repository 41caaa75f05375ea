#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/dialog/GetItemShowParam.h"

#include <cstdint>
#include <functional>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// Announces an item that has been paid: its icon, count and description. Only OK closes it; coins and
// diamonds then fly to their counters.
//
// Bridge: Texts [count, description, OK label], Images [icon], Buttons [mask, close, OK].
class UIGetItemWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kDescriptionText = 406000;

    using ShowParam = GetItemShowParam;
    static ShowParam* GetParam() { return GetItemShowParam::GetParam(); }
    // Opens one for the item, with no OK action.
    static void Open(std::int32_t itemId, std::uint64_t count);

    static const WidgetTable<UIGetItemWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnClick(host::GameObject* clicked) override;

    const ItemInfo& Shown() const { return itemInfo; }

private:
    std::function<void()> onOk;
    ItemInfo itemInfo;

    BoundWidget<host::Text> m_CountText;
    BoundWidget<host::Text> m_DesText;
    BoundWidget<host::Text> m_OkText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_OkBtn;
};

} // namespace brumbix
