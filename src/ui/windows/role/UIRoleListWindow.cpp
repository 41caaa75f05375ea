/*
 * Keeps one card per row of the Role table and shows the player's roles on them. OnInit makes the
 * cards once; each OnOpen hides them all and binds them again from RoleModel, pairing role and
 * card by index. OnClose hides them again. While the window is active, an unlock event closes it
 * and plays a sound.
 */
#include "ui/windows/role/UIRoleListWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/flow/sound/TableSound.h"
#include "game/state/event/UIEvent.h"
#include "game/state/role/RoleModel.h"
#include "game/state/table/RoleTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "ui/main/panel/UIRoleItemBehaviour.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIRoleListWindow);

const WidgetTable<UIRoleListWindow>& UIRoleListWindow::Widgets() {
    using W = WidgetTable<UIRoleListWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UIRoleListWindow::m_CloseBtn>(0),
        W::Bind<BridgeList::Buttons, &UIRoleListWindow::m_BackBtn>(1),
        W::Bind<BridgeList::ScrollRects, &UIRoleListWindow::m_ScrollScrollRect>(0),
        W::Bind<BridgeList::ChildObjects, &UIRoleListWindow::m_ContentObj>(0),
        W::Bind<BridgeList::Templates, &UIRoleListWindow::m_RoleItemObj>(0),
    };
    return table;
}

void UIRoleListWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIRoleListWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIRoleListWindow::OnInit() {
    UIWindow::OnInit();
    const std::size_t count = GameEntry::Table().Role().GetCount();
    for (std::size_t i = 0; i < count; ++i) {
        host::GameObject* copy = Utility::HostkitAPI::AddChild(m_ContentObj.Get(), m_RoleItemObj.Get());
        if (copy == nullptr) {
            // A failed copy is left out of both lists, so later cards move up one index while
            // their names keep the row number.
            continue;
        }
        copy->SetName("RoleItem_" + std::to_string(i));
        rolePrefabList.push_back(copy);
        // Stored even when the behaviour is missing, which keeps both lists the same length; the
        // loops over the cards therefore check for null.
        roleScriptList.push_back(Utility::HostkitAPI::GetBehaviour<UIRoleItemBehaviour>(copy));
    }
}

void UIRoleListWindow::HideCards() {
    for (UIRoleItemBehaviour* card : roleScriptList) {
        if (card != nullptr) {
            card->HideUI();
        }
    }
}

void UIRoleListWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    // Clears the previous binding first. With 5 cards and 3 roles, cards 3 and 4 stay hidden
    // instead of showing old data.
    HideCards();
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    const std::vector<RoleData*> all = roles != nullptr ? roles->GetAll() : std::vector<RoleData*>{};
    // The shorter list sets the limit, because the roles come from the model and the cards from
    // the table. Roles beyond the last card aren't shown.
    for (std::size_t i = 0; i < std::min(all.size(), roleScriptList.size()); ++i) {
        // A null entry uses up its index: that role is passed over and the following roles keep
        // their own cards.
        if (roleScriptList[i] != nullptr) {
            roleScriptList[i]->ShowUI(all[i]);
        }
    }
}

void UIRoleListWindow::OnClose() {
    UIWindow::OnClose();
    HideCards();
}

void UIRoleListWindow::OnActivate() {
    GameEntry::Event().Subscribe(UIEvent::RoleUnlockSuccess,
                                 EventHandler::Of<&UIRoleListWindow::OnRoleUnlockSuccess>(this));
}

void UIRoleListWindow::OnDeactivate() {
    // Has to repeat the method and object given in OnActivate for the subscription to be found.
    GameEntry::Event().Unsubscribe(UIEvent::RoleUnlockSuccess,
                                   EventHandler::Of<&UIRoleListWindow::OnRoleUnlockSuccess>(this));
}

// Looks at neither sender nor data, so an unlock started elsewhere closes the window too while it
// is active.
void UIRoleListWindow::OnRoleUnlockSuccess(ObjectRef, const GameEventArgs&) {
    GameEntry::UI().CloseWindowInstance(this);
    PlayTableSound(kSoundNewRoleUnLock);
}

void UIRoleListWindow::OnClick(host::GameObject* clicked) {
    const auto is = [clicked](const BoundWidget<host::Button>& button) {
        // The check for a bound button comes first, since an unbound one has no object to compare.
        return button && &button->GetGameObject() == clicked;
    };
    if (is(m_CloseBtn) || is(m_BackBtn)) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

} // namespace brumbix
