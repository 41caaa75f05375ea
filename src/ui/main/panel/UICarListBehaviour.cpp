/*
 * Shows one row per role in a scrolling list: the rows are created once from the role table and
 * bound again to the model's roles on each ShowUI. While active, the panel also plays a sound when
 * a role is unlocked.
 */
#include "ui/main/panel/UICarListBehaviour.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/sound/TableSound.h"
#include "game/state/event/UIEvent.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/table/RoleTable.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UICarListBehaviour);

void UICarListBehaviour::OnInit() {
    CreateRows(m_PartItemList, GameEntry::Table().Role().GetCount());
}

void UICarListBehaviour::OnActivate() {
    GameEntry::Event().Subscribe(UIEvent::RoleUnlockSuccess,
                                 EventHandler::Of<&UICarListBehaviour::OnRoleUnlockSuccess>(this));
}

void UICarListBehaviour::OnDeactivate() {
    // Must name the same method and object as the subscription in OnActivate, so that the two
    // cancel out.
    GameEntry::Event().Unsubscribe(UIEvent::RoleUnlockSuccess,
                                   EventHandler::Of<&UICarListBehaviour::OnRoleUnlockSuccess>(this));
}

void UICarListBehaviour::ShowUI() {
    UIMainPartBase::ShowUI();
    HideRows(m_PartItemList);
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    if (roles == nullptr) {
        return;
    }
    const std::vector<RoleData*> list = roles->GetAll();
    // The rows come from the table and the roles from the model, so the shorter one sets the
    // limit. With 8 rows and 6 roles the last two stay hidden by HideRows.
    const std::size_t count = std::min(list.size(), m_PartItemList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (m_PartItemList[i] != nullptr) {
            m_PartItemList[i]->ShowUI(list[i]);
        }
    }
}

void UICarListBehaviour::ResetPosition() {
    ScrollToTop();
}

void UICarListBehaviour::OnRoleUnlockSuccess(ObjectRef, const GameEventArgs&) {
    PlayTableSound(kSoundNewRoleUnLock);
}

} // namespace brumbix
