/*
 * Gives each refit of the current role a row, in the order RefitModel returns them. OnInit creates
 * the rows once, and every ShowUI clears and refills them.
 */
#include "ui/main/panel/UIRefitListBehaviour.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/game/GameModel.h"
#include "game/state/refit/RefitData.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/role/RoleData.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIRefitListBehaviour);

void UIRefitListBehaviour::OnInit() {
    CreateRows(m_PartItemList, kRowCount);
}

void UIRefitListBehaviour::ShowUI() {
    UIMainPartBase::ShowUI();
    // Clearing comes before the early return below, so that without a role or refit model no row
    // keeps an earlier role's refit.
    HideRows(m_PartItemList);
    GameModel* game = GameEntry::Model().GetModel<GameModel>();
    roleData = game != nullptr ? game->CurrentRole() : nullptr;
    RefitModel* refits = GameEntry::Model().GetModel<RefitModel>();
    if (roleData == nullptr || refits == nullptr) {
        return;
    }
    const std::vector<RefitData*> list = refits->GetRefitsByRoleId(roleData->Id());
    // The shorter list sets the limit: 34 refits for 30 rows fill the first 30 and log a warning,
    // while 5 refits leave 25 rows hidden.
    const std::size_t count = std::min(list.size(), m_PartItemList.size());
    if (list.size() > m_PartItemList.size()) {
        GameEntry::Logger().Warning("UIRefitListBehaviour: {0} refits for {1} rows; the rest are not shown",
                                    list.size(), m_PartItemList.size());
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (m_PartItemList[i] != nullptr) {
            m_PartItemList[i]->ShowUI(list[i]);
        }
    }
}

void UIRefitListBehaviour::ResetPosition() {
    UIMainPartBase::ResetPosition();
    ScrollToTop();
}

} // namespace brumbix
