/*
 * Shows the current role's parts in a fixed set of rows made once in OnInit. Each ShowUI unbinds
 * all rows and binds them again to the parts of the role's first system, so a change of role needs
 * only another ShowUI. The guide ties in at three points: the first row registers its button,
 * GuideStart is fired after binding, and GuideMaskStart scrolls the list up.
 */
#include "ui/main/panel/UIPartListBehaviour.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/SystemModel.h"
#include "game/state/role/RoleData.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIPartListBehaviour);

void UIPartListBehaviour::OnInit() {
    CreateRows(m_PartItemList, kRowCount, [](std::size_t i, IRecordRow<PartsData>* row) {
        if (i == 0 && row != nullptr) {
            row->RegisterGuide();
        }
    });
}

void UIPartListBehaviour::OnActivate() {
    GameEntry::Event().Subscribe(UIEvent::GuideMaskStart,
                                 EventHandler::Of<&UIPartListBehaviour::OnGuideMaskStart>(this));
}

void UIPartListBehaviour::OnDeactivate() {
    GameEntry::Event().Unsubscribe(UIEvent::GuideMaskStart,
                                   EventHandler::Of<&UIPartListBehaviour::OnGuideMaskStart>(this));
}

void UIPartListBehaviour::ShowUI() {
    UIMainPartBase::ShowUI();
    // Unbinding comes first because fewer parts may follow: after ten parts, a role with eight
    // leaves rows 8 and 9 hidden. Without a role, a system model or a system, all rows stay
    // hidden.
    HideRows(m_PartItemList);
    GameModel* game = GameEntry::Model().GetModel<GameModel>();
    roleData = game != nullptr ? game->CurrentRole() : nullptr;
    SystemModel* systems = GameEntry::Model().GetModel<SystemModel>();
    if (roleData != nullptr && systems != nullptr && !roleData->SystemList().empty()) {
        const std::vector<PartsData*> parts = systems->GetParts(roleData->SystemList().front());
        const std::size_t count = std::min(parts.size(), m_PartItemList.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (m_PartItemList[i] != nullptr) {
                m_PartItemList[i]->ShowUI(parts[i]);
            }
        }
    }
    // Fired after the binding, so that listeners find the rows already filled.
    GameEntry::Event().FireNow(this, UIEvent::GuideStart);
}

void UIPartListBehaviour::ResetPosition() {
    UIMainPartBase::ResetPosition();
    ScrollToTop();
}

// The button registered with the guide is in the first row, which scrolling to the top brings back
// into place.
void UIPartListBehaviour::OnGuideMaskStart(ObjectRef, const GameEventArgs&) {
    ResetPosition();
}

} // namespace brumbix
