#pragma once

#include "framework/core/event/ObjectRef.h"
#include "ui/main/panel/UIMainPartBase.h"

#include <vector>

namespace brumbix {

class GameEventArgs;
class RoleData;

// The cars panel: every role record in the model's order, one card each, with as many cards as the Role
// table has rows.
class UICarListBehaviour final : public UIMainPartBase {
public:
    // The sound of a newly unlocked role.
    static constexpr int kSoundNewRoleUnLock = 106;

    void ShowUI() override;
    void ResetPosition() override;

    void OnRoleUnlockSuccess(ObjectRef sender, const GameEventArgs& e);

    const std::vector<IRecordRow<RoleData>*>& Rows() const { return m_PartItemList; }

protected:
    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::vector<IRecordRow<RoleData>*> m_PartItemList;
};

} // namespace brumbix
