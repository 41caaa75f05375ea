/*
 * Checks the role table in one walk and closes with two totals. Id, Sort, names and the Open flag
 * are tested for closed roles too, while pictures, paint, price and parts matter only once a role
 * is open. The walk also counts open and free roles, and those counts are judged after the loop.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/RoleTable.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace brumbix::test::content {

void Checker::CheckRoles() {
    const std::string area = "Roles";
    int open = 0;
    int free = 0;
    std::set<std::int32_t> sorts;
    for (const Tab_Role* role : m_Role.GetAll()) {
        const std::int32_t id = role->Id();
        if (id <= 0 || id >= 2147) {
            Problem(area, At("Role", id, 1) + ": role ids stay between 1 and 2146");
        }
        // The set remembers the Sort values met so far, so when two roles share one, the later row
        // is the one reported.
        if (!sorts.insert(role->Sort()).second) {
            Problem(area, At("Role", id, 3) + ": another role has Sort " + std::to_string(role->Sort()));
        }
        NeedText(area, "Role", id, 4, role->Name());
        NeedText(area, "Role", id, 10, role->Name2());
        if (role->Open() != 0 && role->Open() != 1) {
            Problem(area, At("Role", id, 8) + ": Open is 0 or 1");
        }
        if (role->Open() != 1) {
            continue;
        }
        ++open;
        if (role->ImagePath().empty() || role->ModelPath().empty() || role->AtlasPath().empty()) {
            Problem(area, At("Role", id, 5) + ": an open role needs a picture, a model and an atlas");
        }
        if (Split(role->Colour(), '^').size() != 10) {
            Problem(area, At("Role", id, 11) + ": the paint needs 10 fields joined by \"^\"");
        }
        // Only the exact text "0" means free. Any other text has to parse as a price.
        if (role->UnlockItems() == "0") {
            ++free;
        } else {
            const auto price = StrictItems(role->UnlockItems());
            // all_of is true for an empty list, so emptiness needs its own test. "1*500;2*20"
            // passes, while "3*5" fails because item 3 is neither coins nor diamonds.
            const bool ok =
                price && !price->empty() && std::all_of(price->begin(), price->end(), [](const Pair& p) {
                    return (p.id == 1 || p.id == 2) && p.count > 0;
                });
            if (!ok) {
                Problem(area, At("Role", id, 7) + ": \"" + role->UnlockItems() +
                                  "\" is not a price in coins (1*n) and or diamonds (2*n)");
            }
            // A priced role needs a predecessor in the Sort order: with Sort 4, some role must
            // have Sort 3. GetRoleId answers 0 when it finds none.
            if (m_Role.GetRoleId(role->Sort() - 1) == 0) {
                Problem(area,
                        At("Role", id, 3) + ": no role comes before Sort " + std::to_string(role->Sort()));
            }
        }
        if (m_Culture.GetPartsByRoleId(id).empty()) {
            Problem(area, At("Role", id, 1) + ": an open role without parts can not be built");
        }
    }
    if (open < 3) {
        Problem(area, "Role.txt: the game needs at least three open roles");
    }
    // Both no free role and two free roles are reported.
    if (free != 1) {
        Problem(area, "Role.txt: exactly one open role may be free (price \"0\"), there are " +
                          std::to_string(free));
    }
}

} // namespace brumbix::test::content
