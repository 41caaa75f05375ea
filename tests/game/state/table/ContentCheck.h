#pragma once

#include "ContentCheckHelpers.h"
#include "ContentChecker.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Rows the checks take by reference; the loaders come declared with TableManager.
namespace brumbix {

class Tab_Culture;
class Tab_Language;
class Tab_Shop;

} // namespace brumbix

namespace brumbix::test::content {

// The rules of the loaded tables, each problem under its area.
class Checker {
public:
    explicit Checker(TableManager& tables);

    ContentProblems Run();

private:
    void Problem(const std::string& area, const std::string& text) { m_Problems[area].push_back(text); }

    // A text id that other content names must exist.
    void NeedText(const std::string& area, std::string_view table, std::int64_t id, int column,
                  std::int32_t textId);
    bool IsOpenRole(std::int32_t id) const;
    const Tab_Culture* PartOf(std::int32_t role, const Condition& c) const;
    // A requirement of a part or a skill: well formed, naming parts of the role at reachable levels.
    void CheckConditions(const std::string& area, std::string_view table, std::int32_t id, int column,
                         std::int32_t role, const std::string& text);

    // Each table or family of tables: ContentCheck<Name>.cpp.
    void CheckDefines();

    void CheckRoles();

    void CheckParts();
    // Every part of a role can be unlocked: opening parts whose conditions are met reaches all of them.
    void CheckReachable(std::int32_t role);

    void CheckSkills();

    void CheckRefits();

    void CheckShop();
    void CheckGift(const Tab_Shop& row, const std::vector<Pair>& goods);

    template <class Loader>
    void CheckPrizeTable(const std::string& table, Loader& loader, std::size_t minimum);
    void CheckPrizes();

    void CheckTasks();

    void CheckGuide();

    void CheckItems();

    void CheckSounds();

    void CheckDevices();

    void CheckTexts();
    void CheckText(const Tab_Language& row, int arguments);

    Culture_TableLoader& m_Culture;
    CultureCost_TableLoader& m_Costs;
    Define_TableLoader& m_Define;
    Guide_TableLoader& m_Guide;
    Information_TableLoader& m_Info;
    Item_TableLoader& m_Items;
    Language_TableLoader& m_Language;
    MobileType_TableLoader& m_Mobile;
    Package_TableLoader& m_Package;
    Remould_TableLoader& m_Remould;
    Reward_TableLoader& m_Reward;
    Role_TableLoader& m_Role;
    Shop_TableLoader& m_Shop;
    Skill_TableLoader& m_Skill;
    SkillEffect_TableLoader& m_Effects;
    Sound_TableLoader& m_Sound;
    Task_TableLoader& m_Task;
    Turntable_TableLoader& m_Wheel;
    std::set<std::int32_t> m_TextsUsed;
    ContentProblems m_Problems;
};

} // namespace brumbix::test::content
