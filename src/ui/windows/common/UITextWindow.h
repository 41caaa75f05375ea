#pragma once

#include "framework/services/ui/ITweenPlayFinish.h"
#include "framework/services/ui/UIWindow.h"
#include "host/scene/Handle.h"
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

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnPlayTweenFinish(host::GameObject* tweened) override;

private:
    host::Handle<host::Text> m_ContentText;
    host::Handle<host::Image> m_CoinImage;
    host::Handle<host::Image> m_DiamondImage;
    host::Handle<host::GameObject> m_RootObj;
};

} // namespace brumbix
