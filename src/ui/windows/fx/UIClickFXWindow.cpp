#include "ui/windows/fx/UIClickFXWindow.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/Transform.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiSystem.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIClickFXWindow);
// The skill row's tap has no class of its own; without one its windows could never close.
BRUMBIX_REGISTER_UI_AS(UIClickFXWindow, "UIClickSkillWindow");

const WidgetTable<UIClickFXWindow>& UIClickFXWindow::Widgets() {
    using W = WidgetTable<UIClickFXWindow>;
    static const W table{
        W::Bind<BridgeList::ChildObjects, &UIClickFXWindow::m_RootObj>(0),
        W::Bind<BridgeList::Canvas, &UIClickFXWindow::m_PanelCanvas>(0),
    };
    return table;
}

host::Vector3 CentreOf(const host::Transform& at) {
    if (const host::RectTransform* rect = at.GetGameObject().GetRectTransform()) {
        const host::RectTransform::Rect& r = rect->GetRect();
        return at.TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
    }
    return at.Position();
}

void PlaceAtTransform(host::GameObject* group, ObjectRef userData) {
    const host::Transform* at = userData.As<host::Transform>();
    if (group != nullptr && at != nullptr) {
        // Laid out first, so that the layout takes the move as a move and does not put it back.
        GameEntry::Host().Ui().EnsureLayout();
        group->GetTransform().SetPosition(CentreOf(*at));
    }
}

void UIClickFXWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    PlaceAtTransform(m_RootObj.Get(), userData);
}

void UIClickFXWindow::OnPlayTweenFinish(host::GameObject*) {
    GameEntry::UI().CloseWindowInstance(this);
}

} // namespace brumbix
