#pragma once

#include "framework/services/ui/ITweenPlayFinish.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "ui/main/dialog/ToastParamData.h"

namespace brumbix {

namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// A text shown at a widget, with a coin or diamond icon when asked, that goes when the template's
// animation ends. Any number may show at once.
//
// Bridge: Texts [content], Images [coin, diamond], ChildObjects [the moving group]; a tween of the
// template with "notifyFinish" ends it.
class UITextWindow final : public UIWindow, public ITweenPlayFinish {
public:
    using ParamData = TextParamData;

    // The widgets it binds from its bridge.
    static const WidgetTable<UITextWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnPlayTweenFinish(host::GameObject* tweened) override;

private:
    BoundWidget<host::Text> m_ContentText;
    BoundWidget<host::Image> m_CoinImage;
    BoundWidget<host::Image> m_DiamondImage;
    BoundWidget<host::GameObject> m_RootObj;
};

} // namespace brumbix
