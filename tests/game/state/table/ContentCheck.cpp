/*
 * Checks the loaded game tables against the rules that other content relies on, collecting
 * readable messages by area instead of stopping at the first fault. Run calls the checks one after
 * another, and they share the table references, the problem map and the set of text ids in use.
 * NeedText, PartOf, IsOpenRole and CheckConditions are the common steps that the table checks
 * build on.
 */
#include "ContentCheck.h"

#include "ContentCheckHelpers.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/RoleTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace brumbix::test::content {

// Only references to the loaders are kept, so the TableManager must outlive the Checker.
Checker::Checker(TableManager& tables)
    : m_Culture(tables.Culture()), m_Costs(tables.CultureCost()), m_Define(tables.Define()),
      m_Guide(tables.Guide()), m_Info(tables.Information()), m_Items(tables.Item()),
      m_Language(tables.Language()), m_Mobile(tables.MobileType()), m_Package(tables.Package()),
      m_Remould(tables.Remould()), m_Reward(tables.Reward()), m_Role(tables.Role()), m_Shop(tables.Shop()),
      m_Skill(tables.Skill()), m_Effects(tables.SkillEffect()), m_Sound(tables.Sound()),
      m_Task(tables.Task()), m_Wheel(tables.Turntable()) {}

// The problems are moved out of the member at the end, so a Checker is meant for a single Run.
// CheckTexts comes last, once the checks before it have recorded their ids in m_TextsUsed.
ContentProblems Checker::Run() {
    CheckDefines();
    CheckRoles();
    CheckParts();
    CheckSkills();
    CheckRefits();
    CheckShop();
    CheckPrizes();
    CheckTasks();
    CheckGuide();
    CheckItems();
    CheckSounds();
    CheckDevices();
    CheckTexts();
    return std::move(m_Problems);
}

// A text id that other content names must exist.
void Checker::NeedText(const std::string& area, std::string_view table, std::int64_t id, int column,
                       std::int32_t textId) {
    // The id is recorded before the lookup, so a missing text counts as used as well.
    m_TextsUsed.insert(textId);
    if (!m_Language.Contains(textId)) {
        Problem(area, At(table, id, column) + ": text " + std::to_string(textId) + " is not in Language.txt");
    }
}

bool Checker::IsOpenRole(std::int32_t id) const {
    const Tab_Role* role = m_Role.Rows().Find(id);
    return role != nullptr && role->Open() == 1;
}

const Tab_Culture* Checker::PartOf(std::int32_t role, const Condition& c) const {
    // Id 0 stands for no match; a non-zero id is still looked up, so callers must handle null in
    // both cases.
    const std::int32_t id = m_Culture.GetPartIdByRSP(role, c.system, c.part);
    return id != 0 ? m_Culture.Rows().Find(id) : nullptr;
}

// A requirement of a part or a skill: well formed, naming parts of the role at reachable levels.
void Checker::CheckConditions(const std::string& area, std::string_view table, std::int32_t id, int column,
                              std::int32_t role, const std::string& text) {
    const auto conditions = StrictConditions(text);
    if (!conditions) {
        Problem(area, At(table, id, column) + ": \"" + text + "\" is not \"system_part*level;...\"");
        return;
    }
    // Too many conditions is reported without returning, so the individual conditions are still
    // checked.
    if (conditions->size() > 4) {
        Problem(area, At(table, id, column) + ": more than 4 conditions (a row shows 4)");
    }
    for (const Condition& c : *conditions) {
        const Tab_Culture* part = PartOf(role, c);
        const std::string name = std::to_string(c.system) + "_" + std::to_string(c.part);
        if (part == nullptr) {
            Problem(area,
                    At(table, id, column) + ": " + name + " names no part of role " + std::to_string(role));
        } else if (c.count == 0 || c.count > static_cast<std::uint64_t>(part->MaxLevel())) {
            // The count must lie between 1 and the part's MaxLevel. A fixed part with MaxLevel 0
            // can therefore never be named in a condition.
            Problem(area,
                    At(table, id, column) + ": " + name + " can not reach level " + std::to_string(c.count));
        } else if (part->Id() == id && table == "Culture") {
            // The table name is compared too, because a row of another table may carry the same id
            // as a part without being that part.
            Problem(area, At(table, id, column) + ": the part waits for itself");
        }
    }
}

} // namespace brumbix::test::content
