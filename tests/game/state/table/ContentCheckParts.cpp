/*
 * Checks the vehicle parts, their unlock conditions and their upgrade prices. One pass over the
 * Culture rows validates each part and fills tallies per role; a second pass over the open roles
 * judges those tallies, so it has to come afterwards. CheckReachable then simulates unlocking for
 * each open role, using the same condition parser and part lookup as CheckConditions. Price
 * problems go under "Costs", the rest under "Parts".
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "framework/core/table/TableCell.h"
#include "game/state/config/DefaultConfig.h"
#include "game/state/table/CultureCostTable.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/RoleTable.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace brumbix::test::content {

void Checker::CheckParts() {
    const std::string area = "Parts";
    // The highest system whose parts count on a vehicle. With a value of 3, parts of systems 1 to
    // 3 can count from the start, while a part of system 4 must have MaxLevel 0 and no unlock
    // condition.
    const double quality = TableCell::ToDouble(m_Define.GetString(15)).value_or(0);
    std::set<std::pair<std::int32_t, std::string>> models;
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> places;
    std::map<std::int32_t, std::set<std::int32_t>> systems;
    std::map<std::int32_t, int> firstSystemParts;
    std::map<std::int32_t, int> openAtStart;
    // Parts a prestige counts on a vehicle just made: open and of its quality stage.
    std::map<std::int32_t, int> countedAtStart;
    bool painted = false;
    bool twoBands = false;
    for (const Tab_Culture* part : m_Culture.GetAll()) {
        const std::int32_t id = part->Id();
        // CheckGuide relies on this split too: it treats condition ids above 100 as parts and the
        // low ids as other trackers.
        if (id <= 100) {
            Problem(area, At("Culture", id, 1) + ": part ids are above 100, where conditions name parts");
        }
        if (!IsOpenRole(part->Role())) {
            Problem(area,
                    At("Culture", id, 3) + ": role " + std::to_string(part->Role()) + " is not an open role");
            // Parts of a missing or closed role are left out of every tally and price check below.
            continue;
        }
        if (part->System() < 1 || part->System() > 4) {
            Problem(area, At("Culture", id, 4) + ": systems are 1 to 4");
        }
        systems[part->Role()].insert(part->System());
        // Conditions name a part by system and number within its role, so this triple has to lead
        // to a single part.
        if (!places.insert({part->Role(), part->System(), part->Part()}).second) {
            Problem(area,
                    At("Culture", id, 10) + ": another part of the role has this system and part number");
        }
        // The name is unique per role only; two roles may use the same one. An empty name is
        // reported without entering the set.
        if (part->ModelName().empty() || !models.insert({part->Role(), part->ModelName()}).second) {
            Problem(area, At("Culture", id, 9) + ": every part needs a model name of its own");
        }
        NeedText(area, "Culture", id, 5, part->SystemName());
        NeedText(area, "Culture", id, 6, part->Name());
        NeedText(area, "Culture", id, 12, part->PartName());
        if (part->PaintType() != 0 && part->PaintType() != 1) {
            Problem(area, At("Culture", id, 7) + ": PaintType is 0 or 1");
        }
        painted = painted || part->PaintType() == 1;
        if (part->MaxLevel() < 0 || part->Production() < 0) {
            Problem(area, At("Culture", id, 15) + ": levels and production are not negative");
        }
        if (part->System() == 1) {
            ++firstSystemParts[part->Role()];
            // Only the literal "0" counts as open here, whereas countedAtStart below accepts empty
            // text as well.
            if (part->PartUnlock() == "0") {
                ++openAtStart[part->Role()];
            }
        }
        // A system above Define 15 makes the part quality Two, which no vehicle reaches: such a part
        // is never bound nor counted, so it can only be a fixed one.
        if (part->System() > quality &&
            (part->MaxLevel() != 0 || (part->PartUnlock() != "0" && !part->PartUnlock().empty()))) {
            Problem(area, At("Culture", id, 4) +
                              ": a system above Define 15 makes the part quality Two, which no rule "
                              "reaches, so it must be a fixed part (open, maximum level 0)");
        }
        if (part->System() <= quality && (part->PartUnlock() == "0" || part->PartUnlock().empty())) {
            ++countedAtStart[part->Role()];
        }
        CheckConditions(area, "Culture", id, 14, part->Role(), part->PartUnlock());
        // Every level below the maximum has a band that prices it above 0.
        int bands = 0;
        // Counts the cost rows whose Type is the part's Cost group. At least one part in the table
        // must be priced by two or more, which is judged after the loop.
        for (const Tab_CultureCost* band : m_Costs.GetAll()) {
            bands += band->Type() == part->Cost() ? 1 : 0;
        }
        twoBands = twoBands || bands >= 2;
        // The level is the one being upgraded from, so MaxLevel 3 needs prices for levels 0, 1 and
        // 2, and a fixed part with MaxLevel 0 needs none.
        for (std::int32_t level = 0; level < part->MaxLevel(); ++level) {
            if (m_Costs.GetCultureCost(part->Cost(), level) == nullptr) {
                Problem("Costs", At("Culture", id, 17) + ": cost group " + std::to_string(part->Cost()) +
                                     " has no band for level " + std::to_string(level));
                // Stopping at the first gap gives one message per part instead of one for each
                // remaining level.
                break;
            }
            // The cast drops any fraction, so a price below 1 counts as nothing.
            if (static_cast<std::int64_t>(m_Costs.GetPartCost(part->Cost(), level)) <= 0) {
                Problem("Costs",
                        At("Culture", id, 17) + ": level " + std::to_string(level) + " costs nothing");
                break;
            }
        }
    }
    for (const Tab_CultureCost* band : m_Costs.GetAll()) {
        // Equal limits are fine and describe a band for a single level.
        if (band->LowerLimit() > band->UpperLimit()) {
            Problem("Costs", At("CultureCost", band->Id(), 4) + ": the band ends before it starts");
        }
    }
    if (!twoBands) {
        Problem("Costs", "CultureCost.txt: no part is priced by two bands or more");
    }
    if (!painted) {
        Problem(area, "Culture.txt: no part takes the role's paint (PaintType 1)");
    }
    for (const Tab_Role* role : m_Role.GetAll()) {
        // Closed roles have no tallies, because their parts were skipped above.
        if (role->Open() != 1) {
            continue;
        }
        const std::int32_t rid = role->Id();
        for (std::int32_t s = 1; s <= 4; ++s) {
            // Indexing the map creates an empty set for a role without parts, so such a role is
            // reported for all four systems. The counters below start at 0 in the same way.
            if (!systems[rid].contains(s)) {
                Problem(area, "Culture.txt: role " + std::to_string(rid) + " has no part in system " +
                                  std::to_string(s));
            }
        }
        if (openAtStart[rid] < 1) {
            Problem(area, "Culture.txt: role " + std::to_string(rid) +
                              " has no system-1 part open from the start (\"0\")");
        }
        if (firstSystemParts[rid] > 30) {
            Problem(area, "Culture.txt: role " + std::to_string(rid) +
                              " has more than 30 parts in system 1 (the panel "
                              "shows 30)");
        }
        CheckReachable(rid);
        // A vehicle just made is worth nothing to a prestige: the first one counts from its 5th part,
        // any other from the parts above those open from the start.
        const bool isFirst = rid == m_Define.GetInt(1);
        // Parts that count from the start must not exceed this allowance: with 6 counted and 4
        // free, 2 are reported as prestige gained before anything is built.
        const int free = isFirst ? DefaultConfig::PrestigeFilterNum : m_Culture.GetPartCountUnlockFirst(rid);
        if (countedAtStart[rid] > free) {
            Problem(area,
                    "Culture.txt: role " + std::to_string(rid) + " is worth " +
                        std::to_string(countedAtStart[rid] - free) +
                        " prestige part(s) before anything is built: " + std::to_string(countedAtStart[rid]) +
                        " parts count from the start, " + std::to_string(free) + " are free");
        }
    }
    const Tab_Role* first = m_Role.Rows().Find(m_Define.GetInt(1));
    // If the first role is closed its parts were never tallied, so the count is 0 and this is
    // reported as well.
    if (first != nullptr && firstSystemParts[first->Id()] < 7) {
        Problem(area,
                "Culture.txt: the first role needs at least 7 parts to build, prestige pays from the 5th on");
    }
}

// Every part of a role can be unlocked: opening parts whose conditions are met reaches all of them.
void Checker::CheckReachable(std::int32_t role) {
    // Holds the ids of parts unlocked so far. It only grows, and the loop ends after a full pass
    // adds nothing, so it terminates even when parts wait for each other.
    std::set<std::int32_t> open;
    const auto parts = m_Culture.GetPartsByRoleId(role);
    bool grew = true;
    while (grew) {
        grew = false;
        // Table order does not matter, only the number of passes. If C needs B, B needs A, and the
        // rows stand as C, B, A, the passes open A, then B, then C, and a fourth finds nothing
        // new.
        for (const Tab_Culture* part : parts) {
            if (open.contains(part->Id())) {
                continue;
            }
            const auto conditions = StrictConditions(part->PartUnlock());
            // A malformed condition never opens its part, so besides the message from
            // CheckConditions the part is also reported below as locked.
            if (!conditions) {
                continue;
            }
            // With no conditions all_of is true, which is how the first parts open. Required
            // levels are ignored here, since CheckConditions compares them with MaxLevel.
            const bool met = std::all_of(conditions->begin(), conditions->end(), [&](const Condition& c) {
                const Tab_Culture* need = PartOf(role, c);
                return need != nullptr && open.contains(need->Id());
            });
            if (met) {
                open.insert(part->Id());
                grew = true;
            }
        }
    }
    // What remains outside the set waits for a part that does not exist, for itself, or for others
    // that never open, such as two parts that need each other.
    for (const Tab_Culture* part : parts) {
        if (!open.contains(part->Id())) {
            Problem("Parts", At("Culture", part->Id(), 14) + ": the part can never be unlocked");
        }
    }
}

} // namespace brumbix::test::content
