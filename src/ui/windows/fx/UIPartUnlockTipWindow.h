#pragma once

#include "framework/services/ui/ITweenPlayFinish.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

namespace brumbix {

namespace host {
class Canvas;
class GameObject;
} // namespace host

// A pointer at the upgrade button of a part that can be unlocked. Its highlight shows while the opening
// animation plays; the tip stays until it is closed from outside (a tap on the button, a scroll, another
// window opening).
//
// Bridge: ChildObjects [the highlight, the moving group], Canvas [the panel].
class UIPartUnlockTipWindow final : public UIWindow, public ITweenPlayFinish {
public:
    static const WidgetTable<UIPartUnlockTipWindow>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    void OnOpen(ObjectRef userData) override;
    void OnPlayTweenFinish(host::GameObject* tweened) override;

    host::GameObject* Root() const { return m_RootObj.Get(); }
    host::GameObject* Collider() const { return m_ColliderObj.Get(); }

private:
    BoundWidget<host::GameObject> m_ColliderObj;
    BoundWidget<host::GameObject> m_RootObj;
    BoundWidget<host::Canvas> m_PanelCanvas;
};

} // namespace brumbix
