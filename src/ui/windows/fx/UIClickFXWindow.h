#pragma once

#include "framework/services/ui/ITweenPlayFinish.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Vector3.h"

namespace brumbix {

namespace host {
class Canvas;
class GameObject;
class Transform;
} // namespace host

// A short burst played where a button was tapped; it closes itself when its template's animation ends,
// so several can play at once. It also serves the skill row's tap, under that window's name.
//
// Bridge: ChildObjects [the moving group], Canvas [the panel].
class UIClickFXWindow final : public UIWindow, public ITweenPlayFinish {
public:
    static const WidgetTable<UIClickFXWindow>& Widgets();

    void InitWidget() override { Widgets().BindAll(*this, BaseBridge()); }
    void DestroyWidget() override { Widgets().ResetAll(*this); }
    // A transform places the group at its world position; anything else leaves it where it is.
    void OnOpen(ObjectRef userData) override;
    void OnPlayTweenFinish(host::GameObject* tweened) override;

    host::GameObject* Root() const { return m_RootObj.Get(); }

private:
    BoundWidget<host::GameObject> m_RootObj;
    BoundWidget<host::Canvas> m_PanelCanvas;
};

// The middle of a widget's rectangle in the world (our widgets' origins sit at a corner); else its origin.
host::Vector3 CentreOf(const host::Transform& at);
// Puts group at the middle of the widget whose transform userData holds, if it holds one.
void PlaceAtTransform(host::GameObject* group, ObjectRef userData);

} // namespace brumbix
