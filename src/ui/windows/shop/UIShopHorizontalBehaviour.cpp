/*
 * Registers the horizontal shop row with the UI framework and supplies the empty widget table its
 * instances share.
 */
#include "ui/windows/shop/UIShopHorizontalBehaviour.h"

#include "framework/services/ui/WidgetTable.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIShopHorizontalBehaviour);

const WidgetTable<UIShopHorizontalBehaviour>& UIShopHorizontalBehaviour::Widgets() {
    static const WidgetTable<UIShopHorizontalBehaviour> table{};
    return table;
}

} // namespace brumbix
