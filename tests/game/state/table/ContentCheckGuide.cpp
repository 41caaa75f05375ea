/*
 * Checks the tutorial steps of the Guide table in three stages. The first pass validates each step
 * alone, sorts the steps into groups and notes which kinds of step occur. The second compares the
 * steps inside each group, and the last uses the notes to require that the table as a whole
 * contains every needed kind. The stages share local maps and flags, so the first pass must finish
 * before the others judge them.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/GuideTable.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace brumbix::test::content {

namespace {

// The guide targets the windows and rows register, as "class_object".
const std::set<std::string>& GuideTargets() {
    // The set is built once, on first use, and returned by reference. Target names are matched
    // exactly, including case, so a renamed window object must be renamed here too.
    static const std::set<std::string> targets = {
        "UIMainWindow_ProduceBtn",          "UIMainWindow_N2OBtn",
        "UIMainWindow_EngineBtn",           "UIMainWindow_UpgradeToggle",
        "UIMainWindow_CarToggle",           "UIMainWindow_MainToggle",
        "UIMainWindow_GrowLevelBtn",        "UIMainWindow_DayTaskBtn",
        "UIPartItemBehaviour_UpgradeBtn",   "UISkillItemBehaviour_UseBtn",
        "UIMainPartListWindow_RolePart_00", "UIMainSkillListWindow_SkillItem_02",
        "UIDoubleWindow_DiamondBtn",        "UIDoubleWindow_CloseBtn",
        "UITimeTravelWindow_FreeBtn",       "UIDayTaskWindow_CloseBtn",
        "UIDayTaskItemBehaviour_VideoBtn",
    };
    return targets;
}

} // namespace

void Checker::CheckGuide() {
    const std::string area = "Guide";
    std::map<std::int32_t, std::vector<const Tab_Guide*>> groups;
    bool finishes = false;
    bool resume = false;
    bool after = false;
    bool weak = false;
    bool high = false;
    bool roleUnlock = false;
    // Collects the distinct SingleTrigger values; it reaches size 2 only when both true and false
    // have occurred.
    std::set<bool> single;
    for (const Tab_Guide* step : m_Guide.GetAll()) {
        const std::int32_t id = step->Id();
        groups[step->GuideGroup()].push_back(step);
        NeedText(area, "Guide", id, 16, step->TextGuide());
        if (step->GuideType() < 1 || step->GuideType() > 3) {
            Problem(area, At("Guide", id, 3) + ": GuideType is 1 force, 2 weak or 3 high-level force");
        }
        if (step->UINormal() < 1 || step->UINormal() > 3) {
            Problem(area, At("Guide", id, 7) + ": UINormal is 1 panel, 2 button or 3 toggle");
        }
        if (!GuideTargets().contains(step->Target())) {
            Problem(area,
                    At("Guide", id, 8) + ": \"" + step->Target() + "\" is not a target any window registers");
        }
        // Positions 0 to 8 are accepted except 3, which lies inside the range but has no hand.
        if (step->HandPosition() < 0 || step->HandPosition() > 8 || step->HandPosition() == 3) {
            Problem(area, At("Guide", id, 9) + ": no hand is drawn at position " +
                              std::to_string(step->HandPosition()));
        }
        if (step->FinishEvent() < 0 || step->FinishEvent() > 3) {
            Problem(area, At("Guide", id, 14) + ": FinishEvent is 0 to 3");
        }
        finishes = finishes || step->FinishEvent() == 1;
        resume = resume || step->FinishEvent() == 2;
        after = after || step->FinishEvent() == 3;
        weak = weak || step->GuideType() == 2;
        high = high || step->GuideType() == 3;
        single.insert(step->SingleTrigger());
        // The whole text must equal "5*1"; a longer list that contains this entry does not set the
        // flag.
        if (step->UnlockItem() == "5*1") {
            roleUnlock = true;
        }
        // Empty text and "0" both mean no condition. "0" has to be excluded here because
        // StrictItems rejects it for lacking a "*".
        if (!step->UnlockItem().empty() && step->UnlockItem() != "0") {
            const auto items = StrictItems(step->UnlockItem());
            // Handled before the next branch, which calls front() and needs a parsed list with at
            // least one entry.
            if (!items || items->empty()) {
                Problem(area,
                        At("Guide", id, 11) + ": \"" + step->UnlockItem() + "\" is not \"id*count;...\"");
            } else if (!(items->size() == 1 && items->front().id == 5)) {
                for (const Pair& p : *items) {
                    // Trackers exist for ids 1 to 6, 9 and 10, and for parts above 100 that are in
                    // the Culture table. So "7*1" is reported, while "1105*3" passes only if part
                    // 1105 exists.
                    const bool tracked = (p.id >= 1 && p.id <= 10 && p.id != 7 && p.id != 8) ||
                                         (p.id > 100 && m_Culture.Contains(p.id));
                    if (!tracked) {
                        Problem(area, At("Guide", id, 11) + ": condition " + std::to_string(p.id) +
                                          " has no tracker, the step would never open");
                    }
                }
            }
        }
    }
    for (auto& [group, steps] : groups) {
        std::set<std::int32_t> sorts;
        for (const Tab_Guide* step : steps) {
            // The insert fails when the Sort is already in the set, so the later of two clashing
            // steps is the one reported.
            if (!sorts.insert(step->Sort()).second) {
                Problem(area, At("Guide", step->Id(), 6) + ": two steps of group " + std::to_string(group) +
                                  " share a Sort");
            }
            // Types are compared with the first step in table order, which need not be the step
            // with the lowest Sort.
            if (step->GuideType() != steps.front()->GuideType()) {
                Problem(area, At("Guide", step->Id(), 3) + ": the steps of a group share their type");
            }
        }
        // Dereferencing is valid because a group is created only by adding a step to it. The step
        // with the lowest Sort starts the group wherever its row stands: for Sorts 3, 1, 2 the
        // second row is chosen.
        const auto first =
            *std::min_element(steps.begin(), steps.end(),
                              [](const Tab_Guide* a, const Tab_Guide* b) { return a->Sort() < b->Sort(); });
        // A group of one step has nothing to move on to, so it may re-arm.
        if (steps.size() > 1 && !first->SingleTrigger()) {
            Problem(area, At("Guide", first->Id(), 15) +
                              ": a group moves on only when its first step is single-trigger");
        }
    }
    // These ids are fixed by the analytics reports, so renumbering such a step means changing this
    // list as well.
    for (const std::int32_t id : {3, 4, 6, 10, 12}) {
        if (!m_Guide.Contains(id)) {
            Problem(area, "Guide.txt: step " + std::to_string(id) + " is reported to analytics and missing");
        }
    }
    if (!finishes) {
        Problem(area, "Guide.txt: no step finishes the tutorial (FinishEvent 1)");
    }
    // Both kinds are needed, and one message covers the absence of either.
    if (!resume || !after) {
        Problem(area,
                "Guide.txt: needs a resume point (FinishEvent 2) and a step shown after the tutorial (3)");
    }
    if (!weak || !high) {
        Problem(area, "Guide.txt: needs weak steps (type 2) and a high-level group (type 3)");
    }
    if (!roleUnlock) {
        Problem(area, "Guide.txt: no step waits for a vehicle to unlock (\"5*1\")");
    }
    // Size 1 means every step has the same setting, and size 0 means the table has no steps.
    if (single.size() != 2) {
        Problem(area, "Guide.txt: needs single-trigger steps and steps that re-arm");
    }
}

} // namespace brumbix::test::content
