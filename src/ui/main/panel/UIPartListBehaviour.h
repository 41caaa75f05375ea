#pragma once

#include "framework/core/event/ObjectRef.h"
#include "ui/main/panel/UIMainPartBase.h"

#include <vector>

namespace brumbix {

class GameEventArgs;
class PartsData;
class RoleData;

// The parts panel: the parts of the current role's first system, one row each, of 30 rows.
class UIPartListBehaviour final : public UIMainPartBase {
public:
    static constexpr std::size_t kRowCount = 30;

    void ShowUI() override;
    void ResetPosition() override;

    void OnGuideMaskStart(ObjectRef sender, const GameEventArgs& e);

    const std::vector<IRecordRow<PartsData>*>& Rows() const { return m_PartItemList; }
    // The role shown last.
    RoleData* ShownRole() const { return roleData; }

protected:
    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::vector<IRecordRow<PartsData>*> m_PartItemList;
    RoleData* roleData = nullptr;
};

} // namespace brumbix
