#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// The tutorial's free time travel, offered by the engine button while the tutorial runs.
//
// Bridge: Texts [description], Buttons [back, close, free (a guide target)], ChildObjects [bottom].
class UITimeTravelWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::string_view kClassName = "UITimeTravelWindow";
    static constexpr std::int32_t kDescText = 10030;
    static constexpr std::int32_t kDefineSeconds = 31;

    static const WidgetTable<UITimeTravelWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnClick(host::GameObject* clicked) override;

private:
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_FreeBtn;
    BoundWidget<host::GameObject> m_BottomObj;
};

} // namespace brumbix
