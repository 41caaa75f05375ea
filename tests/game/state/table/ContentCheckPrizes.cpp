/*
 * Checks the tables that hand out prizes and reports findings under the area "Prizes". Turntable
 * and package rows go through one shared template for weight and first item, then each table gets
 * its own rules: wheel ids and icons, package names, and the seven login days in order. A finding
 * is passed to Problem and the walk goes on, so one run can list several mistakes.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/PackageTable.h"
#include "game/state/table/RewardTable.h"
#include "game/state/table/TurntableTable.h"

#include <cstdint>
#include <string>

namespace brumbix::test::content {

// Works for a loader whose rows offer Id, Weight and PrizeText. Only the first item of a prize
// text is looked up; later ones merely have to parse.
template <class Loader>
void Checker::CheckPrizeTable(const std::string& table, Loader& loader, std::size_t minimum) {
    const std::string area = "Prizes";
    if (loader.GetCount() < minimum) {
        Problem(area, table + ".txt: needs at least " + std::to_string(minimum) + " rows");
    }
    for (const auto* row : loader.GetAll()) {
        if (row->Weight() <= 0) {
            Problem(area, At(table, row->Id(), 4) + ": the weight must be above 0");
        }
        const auto items = StrictItems(row->PrizeText());
        // The order of these tests matters: front() may be called only once the list is known to
        // exist and to hold something.
        if (!items || items->empty() || !m_Items.Contains(items->front().id) || items->front().count == 0) {
            Problem(area, At(table, row->Id(), 3) + ": the first item of \"" + row->PrizeText() +
                              "\" is no item of Item.txt");
        }
    }
}

void Checker::CheckPrizes() {
    CheckPrizeTable("Turntable", m_Wheel, 16);
    CheckPrizeTable("Package", m_Package, 2);
    for (std::int32_t id = 1; id <= 16; ++id) {
        if (!m_Wheel.Contains(id)) {
            Problem("Prizes",
                    "Turntable.txt: the wheel has 16 cells, id " + std::to_string(id) + " is missing");
        }
    }
    // Complements the loop above: ids 1 to 17 would pass that loop, but the count of 17 is caught
    // here.
    if (m_Wheel.GetCount() != 16) {
        Problem("Prizes", "Turntable.txt: exactly 16 rows, ids 1 to 16");
    }
    for (const Tab_Turntable* slot : m_Wheel.GetAll()) {
        if (!IsSpritePath(slot->Icon())) {
            Problem("Prizes", At("Turntable", slot->Id(), 5) + ": the icon is \"atlas.sprite\"");
        }
    }
    for (const Tab_Package* box : m_Package.GetAll()) {
        NeedText("Prizes", "Package", box->Id(), 5, box->NameKeyUp());
        NeedText("Prizes", "Package", box->Id(), 6, box->NameKeyDown());
    }
    const auto days = m_Reward.GetAll();
    if (days.size() != 7) {
        Problem("Prizes", "Reward.txt: the login cycle has 7 days");
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Tab_Reward* day = days[i];
        // GetAll must yield the days already sorted, since index 2 has to hold day 3. A gap or a
        // duplicate shifts the later rows, which are then reported too.
        if (day->Day() != static_cast<std::int32_t>(i + 1)) {
            Problem("Prizes", At("Reward", day->Day(), 1) + ": days run 1, 2, 3 ... in order");
        }
        const auto items = StrictItems(day->Reward());
        if (!items || items->empty() || !m_Items.Contains(items->front().id)) {
            Problem("Prizes", At("Reward", day->Day(), 3) + ": the day's first item is no item of Item.txt");
        }
        // The text key derives from the day, so day 3 needs text 401003.
        NeedText("Prizes", "Reward", day->Day(), 1, 401000 + day->Day());
    }
}

} // namespace brumbix::test::content
