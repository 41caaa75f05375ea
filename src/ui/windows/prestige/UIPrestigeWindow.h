#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <cstdint>
#include <string>

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// Gives up the current progress for a lasting multiplier: shows the prestiges so far, what this one adds
// and the multiplier after it, asks again, then backs up and starts over through the login scene.
//
// Bridge: Texts [count, gain, preview, title, content, left, right, OK], Buttons [mask, close, left
// (confirm), right (cancel), OK (to the confirmation)], ChildObjects [information, confirmation].
class UIPrestigeWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kCountText = 407001;
    static constexpr std::int32_t kGainText = 407002;
    static constexpr std::int32_t kPreviewText = 407003;

    static const WidgetTable<UIPrestigeWindow>& Widgets();
    // A multiplier as the window writes it: at most two decimals, no trailing zeros.
    static std::string FormatValue(double value);

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClick(host::GameObject* clicked) override;

    void OnClickMaskBtn() {}
    void OnClickCloseBtn();
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void OnClickOkBtn();

private:
    BoundWidget<host::Text> m_NumText;
    BoundWidget<host::Text> m_DesText;
    BoundWidget<host::Text> m_PreviewText;
    BoundWidget<host::Text> m_TitleText;
    BoundWidget<host::Text> m_ContentText;
    BoundWidget<host::Text> m_LeftText;
    BoundWidget<host::Text> m_RightText;
    BoundWidget<host::Text> m_OkText;
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_LeftBtn;
    BoundWidget<host::Button> m_RightBtn;
    BoundWidget<host::Button> m_OkBtn;
    BoundWidget<host::GameObject> m_InfoObj;
    BoundWidget<host::GameObject> m_ConfirmObj;
};

} // namespace brumbix
