/*
 * Turns the highlight on at each opening and off when an animation finishes, and moves the tip's
 * group to the widget passed as user data.
 */
#include "ui/windows/fx/UIPartUnlockTipWindow.h"

#include "host/scene/GameObject.h"
#include "host/ui/Canvas.h"
#include "ui/windows/fx/UIClickFXWindow.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIPartUnlockTipWindow);

const WidgetTable<UIPartUnlockTipWindow>& UIPartUnlockTipWindow::Widgets() {
    using W = WidgetTable<UIPartUnlockTipWindow>;
    static const W table{
        W::Bind<BridgeList::ChildObjects, &UIPartUnlockTipWindow::m_ColliderObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIPartUnlockTipWindow::m_RootObj>(1),
        W::Bind<BridgeList::Canvas, &UIPartUnlockTipWindow::m_PanelCanvas>(0),
    };
    return table;
}

void UIPartUnlockTipWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    if (host::GameObject* collider = m_ColliderObj.Get()) {
        collider->SetActive(true);
    }
    PlaceAtTransform(m_RootObj.Get(), userData);
}

// Which object finished isn't checked, so the first finish reported hides the highlight; OnOpen
// has to switch it on again for the next use.
void UIPartUnlockTipWindow::OnPlayTweenFinish(host::GameObject*) {
    if (host::GameObject* collider = m_ColliderObj.Get()) {
        collider->SetActive(false);
    }
}

} // namespace brumbix
