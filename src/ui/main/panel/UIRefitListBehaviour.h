#pragma once

#include "ui/main/panel/UIMainPartBase.h"

#include <vector>

namespace brumbix {

class RefitData;
class RoleData;

// The refits panel: the current role's refits, one row each, of 30 rows; empty without a current role.
class UIRefitListBehaviour final : public UIMainPartBase {
public:
    static constexpr std::size_t kRowCount = 30;

    void ShowUI() override;
    void ResetPosition() override;

    const std::vector<IRecordRow<RefitData>*>& Rows() const { return m_PartItemList; }

protected:
    void OnInit() override;

private:
    std::vector<IRecordRow<RefitData>*> m_PartItemList;
    RoleData* roleData = nullptr;
};

} // namespace brumbix
