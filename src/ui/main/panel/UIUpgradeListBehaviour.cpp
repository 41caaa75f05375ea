/*
 * Fills a fixed pool of rows with the current role's skills. OnInit creates the rows once, and
 * each ShowUI hides them all and binds them afresh, so nothing from the previous role stays
 * visible. While the panel is active, the start of the guide mask brings the list back to the top.
 */
#include "ui/main/panel/UIUpgradeListBehaviour.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/skill/SkillData.h"
#include "game/state/skill/SkillModel.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIUpgradeListBehaviour);

void UIUpgradeListBehaviour::OnInit() {
    CreateRows(m_PartItemList, kRowCount, [](std::size_t i, IRecordRow<SkillData>* row) {
        // Rows count from 0, so index 3 is the fourth row; a row that could not be created is
        // passed as null.
        if (i == kGuideRow && row != nullptr) {
            row->RegisterGuide();
        }
    });
}

void UIUpgradeListBehaviour::OnActivate() {
    GameEntry::Event().Subscribe(UIEvent::GuideMaskStart,
                                 EventHandler::Of<&UIUpgradeListBehaviour::OnGuideMaskStart>(this));
}

void UIUpgradeListBehaviour::OnDeactivate() {
    // Removal needs a handler built from the same method and the same object as in OnActivate.
    GameEntry::Event().Unsubscribe(UIEvent::GuideMaskStart,
                                   EventHandler::Of<&UIUpgradeListBehaviour::OnGuideMaskStart>(this));
}

void UIUpgradeListBehaviour::ShowUI() {
    UIMainPartBase::ShowUI();
    HideRows(m_PartItemList);
    GameModel* gameModel = LookUpModel<GameModel>();
    const std::int32_t roleId = gameModel != nullptr ? gameModel->CurrentRoleId() : 0;
    SkillModel* skillModel = LookUpModel<SkillModel>();
    if (skillModel != nullptr) {
        const std::vector<SkillData*> skills = skillModel->GetSkillsByRoleId(roleId);
        // With 62 skills and 60 rows, count is 60 and the skills at indexes 60 and 61 are dropped
        // with a warning.
        const std::size_t count = std::min(skills.size(), m_PartItemList.size());
        if (skills.size() > m_PartItemList.size()) {
            GameEntry::Logger().Warning(
                "UIUpgradeListBehaviour: {0} skills for {1} rows; the rest are not shown", skills.size(),
                m_PartItemList.size());
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (m_PartItemList[i] != nullptr && skills[i]->CanShow()) {
                m_PartItemList[i]->ShowUI(skills[i]);
            }
        }
    }
    // Comes last, so a handler that runs inside this call finds the rows already filled.
    GameEntry::Event().FireNow(this, UIEvent::GuideStart);
}

void UIUpgradeListBehaviour::ResetPosition() {
    UIMainPartBase::ResetPosition();
    ScrollToTop();
}

void UIUpgradeListBehaviour::OnGuideMaskStart(ObjectRef, const GameEventArgs&) {
    ResetPosition();
}

} // namespace brumbix
