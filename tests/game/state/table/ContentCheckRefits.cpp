/*
 * Checks the refits in two passes. The first walks the refit rows, tests each against its role,
 * part and shop row, and tallies by role what it saw. The second walks the open roles and reads
 * those tallies to find what a role lacks or has too much of. The second pass depends on the first
 * having finished, because a role's refits may stand anywhere in the table.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace brumbix::test::content {

void Checker::CheckRefits() {
    const std::string area = "Refits";
    std::map<std::int32_t, std::set<int>> moneyTypes;
    std::map<std::int32_t, int> colours;
    std::map<std::int32_t, int> videos;
    std::map<std::int32_t, int> count;
    // Keyed by role and part together, so the refits of one part can be counted for each role.
    std::map<std::pair<std::int32_t, std::int32_t>, int> onPart;
    for (const Tab_Remould* refit : m_Remould.GetAll()) {
        const std::int32_t id = refit->Id();
        // Skipping the row keeps it out of the tallies, which therefore cover open roles only.
        if (!IsOpenRole(refit->RoleId())) {
            Problem(area,
                    At("Remould", id, 3) + ": role " + std::to_string(refit->RoleId()) + " is not open");
            continue;
        }
        ++count[refit->RoleId()];
        NeedText(area, "Remould", id, 7, refit->Name2());
        NeedText(area, "Remould", id, 8, refit->Name());
        // PartId 0 marks a paint, which needs colour fields but no model; any other id must name a
        // part of the same role and bring a prefab path.
        if (refit->PartId() == 0) {
            ++colours[refit->RoleId()];
            if (Split(refit->Colour(), '^').size() != 10) {
                Problem(area, At("Remould", id, 15) + ": a paint needs 10 fields joined by \"^\"");
            }
        } else {
            const Tab_Culture* part = m_Culture.Rows().Find(refit->PartId());
            if (part == nullptr || part->Role() != refit->RoleId()) {
                Problem(area, At("Remould", id, 4) + ": part " + std::to_string(refit->PartId()) +
                                  " is not a part of the role");
            }
            if (refit->PrefabPath().empty()) {
                Problem(area, At("Remould", id, 5) + ": a part refit needs its model");
            }
            ++onPart[{refit->RoleId(), refit->PartId()}];
        }
        if (refit->Procedure() <= 0) {
            Problem(area, At("Remould", id, 10) + ": a refit adds coins per second");
        }
        const int money = refit->MoneyType();
        moneyTypes[refit->RoleId()].insert(money);
        // The range test comes first, so the branches below deal with 1 to 4 only. A video refit
        // with a NeedCount of 1 is accepted but not tallied, because the second pass looks for one
        // that takes several videos.
        if (money < 1 || money > 4) {
            Problem(area, At("Remould", id, 11) + ": MoneyType is 1 coins, 2 diamonds, 3 video or 4 money");
        } else if ((money == 1 || money == 2) && refit->MoneyCount() <= 0) {
            Problem(area, At("Remould", id, 13) + ": a refit paid with coins or diamonds needs a price");
        } else if (money == 3 && refit->NeedCount() > 1) {
            ++videos[refit->RoleId()];
        } else if (money == 4) {
            const Tab_Shop* shop = m_Shop.Rows().Find(refit->Shop());
            // The null test has to stay in front, as Type and Currency are read through the
            // pointer.
            if (shop == nullptr || shop->Type() <= 6 || shop->Currency() != 1) {
                Problem(area, At("Remould", id, 12) +
                                  ": a refit for money names a hidden shop row (Type above 6) "
                                  "paid with money");
            }
        }
    }
    for (const Tab_Role* role : m_Role.GetAll()) {
        if (role->Open() != 1) {
            continue;
        }
        const std::int32_t rid = role->Id();
        const std::string name = "Remould.txt: role " + std::to_string(rid);
        for (int money = 1; money <= 4; ++money) {
            // Indexing the map creates an empty set for a role without refits, so such a role gets
            // all four messages. The counters below likewise start at 0.
            if (!moneyTypes[rid].contains(money)) {
                Problem(area, name + " has no refit of MoneyType " + std::to_string(money));
            }
        }
        if (colours[rid] < 1) {
            Problem(area, name + " has no paint (PartId 0)");
        }
        if (videos[rid] < 1) {
            Problem(area, name + " has no video refit that takes more than one video");
        }
        // Looks for a part of this role with at least two refits. With counts {(3, 40): 1, (3,
        // 41): 2}, role 3 passes through part 41.
        const bool shared = std::any_of(onPart.begin(), onPart.end(),
                                        [&](const auto& e) { return e.first.first == rid && e.second >= 2; });
        if (!shared) {
            Problem(area, name + " has no part with two refits, of which only one can be fitted");
        }
        // Exactly 30 refits pass; the 31st triggers the report.
        if (count[rid] > 30) {
            Problem(area, name + " has more refits than the 30 rows");
        }
    }
}

} // namespace brumbix::test::content
