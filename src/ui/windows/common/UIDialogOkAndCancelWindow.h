#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/dialog/DialogShowParam.h"

namespace brumbix {

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// The confirm dialog: a title, a message, and either cancel and OK or a single OK button, each running
// its caller's action and closing. Coins and diamonds handed to it fly to the counters when it closes.
// Several may stand at once.
//
// Bridge: Texts [title, content, left label, right label, OK label], Buttons [mask, close, left, right,
// OK].
class UIDialogOkAndCancelWindow final : public UIWindow, public IPointClick {
public:
    using ShowParam = DialogShowParam;
    // The coins that an item of time travel flies as.
    static constexpr int kTimeTravelFlyCount = 10000;

    // The widgets it binds from its bridge.
    static const WidgetTable<UIDialogOkAndCancelWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnClick(host::GameObject* clicked) override;

private:
    void RunAndClose(const ShowParam::Action& action);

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
    ShowParam::Action leftAction;
    ShowParam::Action rightAction;
    ItemList itemInfos;
};

} // namespace brumbix
