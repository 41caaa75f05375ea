#pragma once

#include "framework/core/event/ObjectRef.h"
#include "ui/main/panel/UIMainPartBase.h"

#include <vector>

namespace brumbix {

class GameEventArgs;
class SkillData;

// The upgrades panel: the current role's skills, each in the row of its own index, of 60 rows; a skill
// that may not be shown leaves its row hidden.
class UIUpgradeListBehaviour final : public UIMainPartBase {
public:
    static constexpr std::size_t kRowCount = 60;
    // The row whose use button the tutorial points at.
    static constexpr std::size_t kGuideRow = 3;

    void ShowUI() override;
    void ResetPosition() override;

    void OnGuideMaskStart(ObjectRef sender, const GameEventArgs& e);

    const std::vector<IRecordRow<SkillData>*>& Rows() const { return m_PartItemList; }

protected:
    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::vector<IRecordRow<SkillData>*> m_PartItemList;
};

} // namespace brumbix
