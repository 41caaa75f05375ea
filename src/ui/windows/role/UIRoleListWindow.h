#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <vector>

namespace brumbix {

class GameEventArgs;
class UIRoleItemBehaviour;

namespace host {
class Button;
class GameObject;
class ScrollRect;
} // namespace host

// Every vehicle's card in a pop-up of its own, made once (one per Role row) and bound on each opening.
// A successful purchase closes it with the new-vehicle sound.
//
// Bridge: Buttons [close, back], ScrollRects [list], ChildObjects [content], Templates [card].
class UIRoleListWindow final : public UIWindow, public IPointClick {
public:
    static constexpr int kSoundNewRoleUnLock = 106;

    static const WidgetTable<UIRoleListWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void OnRoleUnlockSuccess(ObjectRef sender, const GameEventArgs& e);
    const std::vector<UIRoleItemBehaviour*>& Cards() const { return roleScriptList; }

private:
    void HideCards();

    std::vector<host::GameObject*> rolePrefabList;
    std::vector<UIRoleItemBehaviour*> roleScriptList;

    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_BackBtn;
    BoundWidget<host::ScrollRect> m_ScrollScrollRect;
    BoundWidget<host::GameObject> m_ContentObj;
    BoundWidget<host::GameObject> m_RoleItemObj;
};

} // namespace brumbix
