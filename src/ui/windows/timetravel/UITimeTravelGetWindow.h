#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/window/TimeTravelShowParam.h"

#include <cstdint>
#include <functional>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// What a time travel paid: the coins and the seconds skipped. Only OK closes it, and the coins fly to the
// balance as it closes.
//
// Bridge: Texts [coins, seconds, OK label], Images [coin icon], Buttons [mask, close, OK].
class UITimeTravelGetWindow final : public UIWindow, public IPointClick {
public:
    using ShowParam = TimeTravelShowParam;
    static constexpr std::int32_t kCountText = 402010;
    static constexpr std::int32_t kDesText = 402009;
    static constexpr std::int32_t kCoinItem = 1;

    static ShowParam* GetParam() { return ShowParam::GetParam(); }
    static const WidgetTable<UITimeTravelGetWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnClick(host::GameObject* clicked) override;

    std::uint64_t ItemCount() const { return itemCount; }

private:
    std::function<void()> onOk;
    std::uint64_t itemCount = 0;

    BoundWidget<host::Text> m_CountText;
    BoundWidget<host::Text> m_DesText;
    BoundWidget<host::Text> m_OkText;
    BoundWidget<host::Image> m_IconImage;
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_OkBtn;
};

} // namespace brumbix
