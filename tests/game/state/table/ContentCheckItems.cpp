/*
 * Checks that the items with a fixed meaning exist, that each item has its texts and a well-formed
 * icon, and that the notice tips are numbered without gaps. Texts go through NeedText, which also
 * records them as used.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/InformationTable.h"
#include "game/state/table/ItemTable.h"

#include <cstdint>
#include <string>

namespace brumbix::test::content {

void Checker::CheckItems() {
    for (const std::int32_t id : {1, 2, 100, 101, 102, 103, 104}) {
        if (!m_Items.Contains(id)) {
            Problem("Items",
                    "Item.txt: item " + std::to_string(id) + " has a meaning in the game and is missing");
        }
    }
    for (const Tab_Item* item : m_Items.GetAll()) {
        NeedText("Items", "Item", item->Id(), 3, item->Name());
        // A second text is found by arithmetic rather than by a column: item 102 needs text
        // 406102.
        NeedText("Items", "Item", item->Id(), 1, 406000 + item->Id());
        if (!IsSpritePath(item->Icon())) {
            Problem("Items", At("Item", item->Id(), 4) + ": the icon is \"atlas.sprite\"");
        }
    }
    const auto tips = m_Info.GetAll();
    if (tips.empty()) {
        Problem("Items", "Information.txt: the notice line needs tips");
    }
    for (std::size_t i = 0; i < tips.size(); ++i) {
        // The row at index 0 must have id 1, and so on. With ids 1, 2, 4 the third row is
        // reported, since 3 was expected.
        if (tips[i]->Id() != static_cast<std::int32_t>(i + 1)) {
            Problem("Items", At("Information", tips[i]->Id(), 1) + ": tips run 1, 2, 3 ... in order");
        }
        NeedText("Items", "Information", tips[i]->Id(), 3, tips[i]->Name());
    }
}

} // namespace brumbix::test::content
