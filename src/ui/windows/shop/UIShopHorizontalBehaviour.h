#pragma once

#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"

namespace brumbix {

// A horizontal row of the shop that holds up to two small cells.
class UIShopHorizontalBehaviour final : public UIBehaviour {
public:
    static constexpr int kCellsPerRow = 2;

    // It binds nothing.
    static const WidgetTable<UIShopHorizontalBehaviour>& Widgets();

    // Counts one more cell; whether the row still has room after it.
    bool CanAdd() { return ++m_ChildCount < kCellsPerRow; }
    int ChildCount() const { return m_ChildCount; }

private:
    int m_ChildCount = 0;
};

} // namespace brumbix
