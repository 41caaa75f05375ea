#include "ContentChecker.h"

#include "framework/core/table/TableCell.h"
#include "game/state/config/DefaultConfig.h"
#include "game/state/table/CultureCostTable.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/GuideTable.h"
#include "game/state/table/InformationTable.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/MobileTypeTable.h"
#include "game/state/table/PackageTable.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/RewardTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"
#include "game/state/table/SkillEffectTable.h"
#include "game/state/table/SkillTable.h"
#include "game/state/table/SoundTable.h"
#include "game/state/table/TaskTable.h"
#include "game/state/table/TurntableTable.h"
#include "host/Console.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace brumbix::test {
namespace {

std::string At(std::string_view table, std::int64_t id, int column) {
    return std::string(table) + ".txt id " + std::to_string(id) + " column " + std::to_string(column);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

struct Pair {
    std::int32_t id = 0;
    std::uint64_t count = 0;
};

// "id*count;id*count": every entry must be two numbers joined by "*".
std::optional<std::vector<Pair>> StrictItems(std::string_view text) {
    std::vector<Pair> pairs;
    if (text.empty()) {
        return pairs;
    }
    for (std::string_view entry : Split(text, ';')) {
        const auto pieces = Split(entry, '*');
        if (pieces.size() != 2) {
            return std::nullopt;
        }
        const auto id = TableCell::ToInt32(pieces[0]);
        const auto count = TableCell::ToUInt64(pieces[1]);
        if (pieces[0].empty() || pieces[1].empty() || !id || !count) {
            return std::nullopt;
        }
        pairs.push_back({*id, *count});
    }
    return pairs;
}

struct Condition {
    std::int32_t system = 0;
    std::int32_t part = 0;
    std::uint64_t count = 0;
};

// "system_part*count;...": the requirement form of parts and skills; empty or "0" needs nothing.
std::optional<std::vector<Condition>> StrictConditions(std::string_view text) {
    std::vector<Condition> conditions;
    if (text.empty() || text == "0") {
        return conditions;
    }
    for (std::string_view entry : Split(text, ';')) {
        const auto star = Split(entry, '*');
        if (star.size() != 2) {
            return std::nullopt;
        }
        const auto sp = Split(star[0], '_');
        if (sp.size() != 2) {
            return std::nullopt;
        }
        const auto system = TableCell::ToInt32(sp[0]);
        const auto part = TableCell::ToInt32(sp[1]);
        const auto count = TableCell::ToUInt64(star[1]);
        if (sp[0].empty() || sp[1].empty() || star[1].empty() || !system || !part || !count) {
            return std::nullopt;
        }
        conditions.push_back({*system, *part, *count});
    }
    return conditions;
}

bool IsSpritePath(std::string_view text) {
    const auto pieces = Split(text, '.');
    return pieces.size() == 2 && !pieces[0].empty() && !pieces[1].empty();
}

// The code points of UTF-8 text; none when the text is not UTF-8.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t point = 0;
        if (c < 0x80) {
            point = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            point = c & 0x07;
        } else {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += extra + 1;
    }
    return points;
}

bool Any(const std::vector<char32_t>& points, char32_t from, char32_t to) {
    return std::any_of(points.begin(), points.end(), [&](char32_t p) { return p >= from && p <= to; });
}

// Words to translate: more than a unit symbol ("/s", "Lv.") outside the placeholders.
bool HasWords(const std::vector<char32_t>& points) {
    int letters = 0;
    bool inside = false;
    for (const char32_t p : points) {
        if (p == '{' || p == '[') {
            inside = true;
        } else if (p == '}' || p == ']') {
            inside = false;
        } else if (!inside && ((p >= 'A' && p <= 'Z') || (p >= 'a' && p <= 'z') || p >= 0xC0)) {
            ++letters;
        }
    }
    return letters > 2;
}

// The "{n}" and "[Name]" tokens of a text, in a comparable form.
std::multiset<std::string> Tokens(std::string_view text) {
    std::multiset<std::string> tokens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char open = text[i];
        if (open != '{' && open != '[') {
            continue;
        }
        const char close = open == '{' ? '}' : ']';
        const std::size_t end = text.find(close, i + 1);
        if (end == std::string_view::npos) {
            continue;
        }
        const std::string_view inside = text.substr(i + 1, end - i - 1);
        const bool number = !inside.empty() && std::all_of(inside.begin(), inside.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
        const bool word = !inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
        if ((open == '{' && number) || (open == '[' && word)) {
            tokens.insert(std::string(text.substr(i, end - i + 1)));
        }
    }
    return tokens;
}

constexpr const char* kLanguageNames[] = {"zh-Hans", "en",     "es-ES", "ja",    "ko",    "ru",
                                          "zh-Hant", "es-419", "fr",    "pt-BR", "pt-PT", "de"};

// The texts the code asks for by number, with the count of arguments each is formatted with (-1: a
// plain text or one with name tokens).
const std::vector<std::pair<std::int32_t, int>>& FixedTexts() {
    static const std::vector<std::pair<std::int32_t, int>> texts = [] {
        std::vector<std::pair<std::int32_t, int>> t = {
            {1, 1},      {2, 1},      {3, 1},      {7, 2},      {8, 0},      {9, 0},       {10, 0},
            {11, 0},     {12, 0},     {13, 2},     {14, 1},     {10008, 1},  {10015, 1},   {10017, 1},
            {10019, 1},  {10021, 1},  {10022, 0},  {10025, 1},  {10026, 1},  {10030, 1},   {10034, 0},
            {10035, 0},  {10036, 0},  {10037, 0},  {10038, 1},  {10040, 0},  {10041, 1},   {10042, 1},
            {10043, 1},  {10044, 2},  {10046, 0},  {10047, 0},  {10048, 0},  {10059, 0},   {10066, 0},
            {10067, 0},  {400002, 3}, {401018, 0}, {401019, 0}, {401023, 0}, {401024, 0},  {401025, 0},
            {402005, 0}, {402006, 0}, {402007, 0}, {402008, 0}, {402009, 1}, {402010, 1},  {403000, 0},
            {403001, 0}, {403002, 0}, {403003, 0}, {403004, 0}, {403005, 0}, {403100, -1}, {404019, 0},
            {404020, 0}, {406200, 0}, {406201, 1}, {406202, 1}, {407001, 1}, {407002, 1},  {407003, 1},
            {409005, 1}, {409008, 0}, {409009, 1}, {409011, 1}, {409012, 1}, {410116, 2},  {410118, 1},
            {500001, 0}, {510001, 0}, {510002, 0},
        };
        for (int code = 0; code <= 11; ++code) {
            t.emplace_back(20000 + code, 0);
        }
        for (int language = 0; language <= 11; ++language) {
            t.emplace_back(404100 + language, 0);
        }
        return t;
    }();
    return texts;
}

// The guide targets the windows and rows register, as "class_object".
const std::set<std::string>& GuideTargets() {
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

class Checker {
public:
    explicit Checker(TableManager& tables)
        : m_Culture(tables.Culture()), m_Costs(tables.CultureCost()), m_Define(tables.Define()),
          m_Guide(tables.Guide()), m_Info(tables.Information()), m_Items(tables.Item()),
          m_Language(tables.Language()), m_Mobile(tables.MobileType()), m_Package(tables.Package()),
          m_Remould(tables.Remould()), m_Reward(tables.Reward()), m_Role(tables.Role()),
          m_Shop(tables.Shop()), m_Skill(tables.Skill()), m_Effects(tables.SkillEffect()),
          m_Sound(tables.Sound()), m_Task(tables.Task()), m_Wheel(tables.Turntable()) {}

    ContentProblems Run() {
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

private:
    void Problem(const std::string& area, const std::string& text) { m_Problems[area].push_back(text); }

    // A text id that other content names must exist.
    void NeedText(const std::string& area, std::string_view table, std::int64_t id, int column,
                  std::int32_t textId) {
        m_TextsUsed.insert(textId);
        if (!m_Language.Contains(textId)) {
            Problem(area,
                    At(table, id, column) + ": text " + std::to_string(textId) + " is not in Language.txt");
        }
    }

    bool IsOpenRole(std::int32_t id) const {
        const Tab_Role* role = m_Role.Rows().Find(id);
        return role != nullptr && role->Open() == 1;
    }

    const Tab_Culture* PartOf(std::int32_t role, const Condition& c) const {
        const std::int32_t id = m_Culture.GetPartIdByRSP(role, c.system, c.part);
        return id != 0 ? m_Culture.Rows().Find(id) : nullptr;
    }

    // A requirement of a part or a skill: well formed, naming parts of the role at reachable levels.
    void CheckConditions(const std::string& area, std::string_view table, std::int32_t id, int column,
                         std::int32_t role, const std::string& text) {
        const auto conditions = StrictConditions(text);
        if (!conditions) {
            Problem(area, At(table, id, column) + ": \"" + text + "\" is not \"system_part*level;...\"");
            return;
        }
        if (conditions->size() > 4) {
            Problem(area, At(table, id, column) + ": more than 4 conditions (a row shows 4)");
        }
        for (const Condition& c : *conditions) {
            const Tab_Culture* part = PartOf(role, c);
            const std::string name = std::to_string(c.system) + "_" + std::to_string(c.part);
            if (part == nullptr) {
                Problem(area, At(table, id, column) + ": " + name + " names no part of role " +
                                  std::to_string(role));
            } else if (c.count == 0 || c.count > static_cast<std::uint64_t>(part->MaxLevel())) {
                Problem(area, At(table, id, column) + ": " + name + " can not reach level " +
                                  std::to_string(c.count));
            } else if (part->Id() == id && table == "Culture") {
                Problem(area, At(table, id, column) + ": the part waits for itself");
            }
        }
    }

    void CheckDefines() {
        const std::string area = "Defines";
        enum class Kind { Int, Float, UInt64, UInt32, Date, Text };
        const std::vector<std::pair<int, Kind>> read = {
            {1, Kind::Int},     {2, Kind::Int},    {3, Kind::Int},     {4, Kind::Int},    {7, Kind::Int},
            {8, Kind::Int},     {9, Kind::Int},    {10, Kind::Float},  {11, Kind::Int},   {12, Kind::Int},
            {13, Kind::UInt64}, {14, Kind::Int},   {15, Kind::Int},    {16, Kind::Date},  {17, Kind::Int},
            {19, Kind::Int},    {20, Kind::Int},   {21, Kind::Float},  {22, Kind::Float}, {23, Kind::Float},
            {24, Kind::Float},  {31, Kind::Int},   {32, Kind::Int},    {33, Kind::Int},   {34, Kind::Text},
            {35, Kind::UInt64}, {36, Kind::Float}, {37, Kind::UInt32}, {39, Kind::Float}, {40, Kind::Float},
            {41, Kind::Float},  {42, Kind::Float}, {43, Kind::Int},    {44, Kind::Int},   {45, Kind::Int},
            {46, Kind::Int},    {47, Kind::Int},   {48, Kind::Int},    {49, Kind::Int},   {50, Kind::Int},
            {51, Kind::Int},    {52, Kind::Int},   {53, Kind::Int},    {54, Kind::Int},   {55, Kind::UInt64},
        };
        for (const auto& [id, kind] : read) {
            const Tab_Define* row = m_Define.Rows().Find(id);
            if (row == nullptr) {
                Problem(area, "Define.txt: id " + std::to_string(id) + " is read by the game and missing");
                continue;
            }
            const std::string& v = row->Define();
            std::int64_t ticks = 0;
            const bool ok = kind == Kind::Int      ? TableCell::ToInt32(v).has_value() && !v.empty()
                            : kind == Kind::Float  ? TableCell::ToSingle(v).has_value() && !v.empty()
                            : kind == Kind::UInt64 ? TableCell::ToUInt64(v).has_value() && !v.empty()
                            : kind == Kind::UInt32 ? TableCell::ToUInt32(v).has_value() && !v.empty()
                            : kind == Kind::Date   ? Define_TableLoader::ParseDateTime(v, ticks)
                                                   : !v.empty();
            if (!ok) {
                Problem(area, At("Define", id, 3) + ": \"" + v + "\" is not of the type the game reads");
            }
        }
        const auto value = [&](int id) {
            return TableCell::ToDouble(m_Define.Rows().Find(id) ? m_Define.Rows().Find(id)->Define() : "")
                .value_or(0);
        };
        const Tab_Role* first = m_Role.Rows().Find(static_cast<std::int32_t>(value(1)));
        if (first == nullptr || first->Open() != 1 || first->UnlockItems() != "0") {
            Problem(area, At("Define", 1, 3) + ": the first role must be an open role whose price is \"0\"");
        }
        if (value(15) < 1) {
            Problem(area, At("Define", 15, 3) + ": must be 1 or more, or no part of system 1 can be built");
        }
        for (const int id : {2, 3, 10, 12, 14, 36, 37, 50, 53, 55}) {
            if (value(id) <= 0) {
                Problem(area, At("Define", id, 3) + ": must be above 0");
            }
        }
        if (value(54) < value(14)) {
            Problem(area,
                    At("Define", 54, 3) + ": the double-speed cap must hold at least one block (Define 14)");
        }
        if (value(23) < value(24)) {
            Problem(area,
                    At("Define", 23, 3) + ": the widest field of view must not be below the narrowest (24)");
        }
        if (const Tab_Define* triggers = m_Define.Rows().Find(34)) {
            for (std::string_view entry : Split(triggers->Define(), ';')) {
                const auto pieces = Split(entry, '_');
                std::vector<std::int32_t> n;
                for (std::string_view piece : pieces) {
                    n.push_back(TableCell::ToInt32(piece).value_or(-1));
                }
                const std::int32_t role = n.size() == 4 ? m_Role.GetRoleId(n[1]) : 0;
                if (n.size() != 4 || (n[0] != 1 && n[0] != 2) || role == 0 ||
                    m_Culture.GetPartIdByRSP(role, n[2], n[3]) == 0) {
                    Problem(area, At("Define", 34, 3) + ": trigger \"" + std::string(entry) +
                                      "\" is not kind (1 or 2)_role sort_system_part of a real part");
                }
            }
        }
    }

    void CheckRoles() {
        const std::string area = "Roles";
        int open = 0;
        int free = 0;
        std::set<std::int32_t> sorts;
        for (const Tab_Role* role : m_Role.GetAll()) {
            const std::int32_t id = role->Id();
            if (id <= 0 || id >= 2147) {
                Problem(area, At("Role", id, 1) + ": role ids stay between 1 and 2146");
            }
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
            if (role->UnlockItems() == "0") {
                ++free;
            } else {
                const auto price = StrictItems(role->UnlockItems());
                const bool ok =
                    price && !price->empty() && std::all_of(price->begin(), price->end(), [](const Pair& p) {
                        return (p.id == 1 || p.id == 2) && p.count > 0;
                    });
                if (!ok) {
                    Problem(area, At("Role", id, 7) + ": \"" + role->UnlockItems() +
                                      "\" is not a price in coins (1*n) and or diamonds (2*n)");
                }
                if (m_Role.GetRoleId(role->Sort() - 1) == 0) {
                    Problem(area, At("Role", id, 3) + ": no role comes before Sort " +
                                      std::to_string(role->Sort()));
                }
            }
            if (m_Culture.GetPartsByRoleId(id).empty()) {
                Problem(area, At("Role", id, 1) + ": an open role without parts can not be built");
            }
        }
        if (open < 3) {
            Problem(area, "Role.txt: the game needs at least three open roles");
        }
        if (free != 1) {
            Problem(area, "Role.txt: exactly one open role may be free (price \"0\"), there are " +
                              std::to_string(free));
        }
    }

    void CheckParts() {
        const std::string area = "Parts";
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
            if (id <= 100) {
                Problem(area, At("Culture", id, 1) + ": part ids are above 100, where conditions name parts");
            }
            if (!IsOpenRole(part->Role())) {
                Problem(area, At("Culture", id, 3) + ": role " + std::to_string(part->Role()) +
                                  " is not an open role");
                continue;
            }
            if (part->System() < 1 || part->System() > 4) {
                Problem(area, At("Culture", id, 4) + ": systems are 1 to 4");
            }
            systems[part->Role()].insert(part->System());
            if (!places.insert({part->Role(), part->System(), part->Part()}).second) {
                Problem(area,
                        At("Culture", id, 10) + ": another part of the role has this system and part number");
            }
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
            for (const Tab_CultureCost* band : m_Costs.GetAll()) {
                bands += band->Type() == part->Cost() ? 1 : 0;
            }
            twoBands = twoBands || bands >= 2;
            for (std::int32_t level = 0; level < part->MaxLevel(); ++level) {
                if (m_Costs.GetCultureCost(part->Cost(), level) == nullptr) {
                    Problem("Costs", At("Culture", id, 17) + ": cost group " + std::to_string(part->Cost()) +
                                         " has no band for level " + std::to_string(level));
                    break;
                }
                if (static_cast<std::int64_t>(m_Costs.GetPartCost(part->Cost(), level)) <= 0) {
                    Problem("Costs",
                            At("Culture", id, 17) + ": level " + std::to_string(level) + " costs nothing");
                    break;
                }
            }
        }
        for (const Tab_CultureCost* band : m_Costs.GetAll()) {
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
            if (role->Open() != 1) {
                continue;
            }
            const std::int32_t rid = role->Id();
            for (std::int32_t s = 1; s <= 4; ++s) {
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
            const int free =
                isFirst ? DefaultConfig::PrestigeFilterNum : m_Culture.GetPartCountUnlockFirst(rid);
            if (countedAtStart[rid] > free) {
                Problem(area, "Culture.txt: role " + std::to_string(rid) + " is worth " +
                                  std::to_string(countedAtStart[rid] - free) +
                                  " prestige part(s) before anything is built: " +
                                  std::to_string(countedAtStart[rid]) + " parts count from the start, " +
                                  std::to_string(free) + " are free");
            }
        }
        const Tab_Role* first = m_Role.Rows().Find(m_Define.GetInt(1));
        if (first != nullptr && firstSystemParts[first->Id()] < 7) {
            Problem(
                area,
                "Culture.txt: the first role needs at least 7 parts to build, prestige pays from the 5th on");
        }
    }

    // Every part of a role can be unlocked: opening parts whose conditions are met reaches all of them.
    void CheckReachable(std::int32_t role) {
        std::set<std::int32_t> open;
        const auto parts = m_Culture.GetPartsByRoleId(role);
        bool grew = true;
        while (grew) {
            grew = false;
            for (const Tab_Culture* part : parts) {
                if (open.contains(part->Id())) {
                    continue;
                }
                const auto conditions = StrictConditions(part->PartUnlock());
                if (!conditions) {
                    continue;
                }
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
        for (const Tab_Culture* part : parts) {
            if (!open.contains(part->Id())) {
                Problem("Parts", At("Culture", part->Id(), 14) + ": the part can never be unlocked");
            }
        }
    }

    void CheckSkills() {
        const std::string area = "Skills";
        std::map<std::int32_t, int> commonTypes;
        std::map<std::int32_t, int> perRole;
        for (const Tab_Skill* skill : m_Skill.GetAll()) {
            const std::int32_t id = skill->Id();
            const int type = skill->Type();
            if (type < 1 || type > 4) {
                Problem(area, At("Skill", id, 3) + ": Type is 1 to 4");
                continue;
            }
            if (type <= 3) {
                ++commonTypes[type];
                if (skill->Role() != 0) {
                    Problem(area, At("Skill", id, 4) + ": offline and tap skills belong to every role (0)");
                }
                if (!skill->PartUnlock().empty() && skill->PartUnlock() != "0") {
                    Problem(area, At("Skill", id, 7) + ": a common skill can not wait for parts of role 0");
                }
            } else {
                ++perRole[skill->Role()];
                if (!IsOpenRole(skill->Role())) {
                    Problem(area,
                            At("Skill", id, 4) + ": role " + std::to_string(skill->Role()) + " is not open");
                } else if (m_Culture.GetPartIdByRSP(skill->Role(), skill->SystemPart()) == 0) {
                    Problem(area, At("Skill", id, 5) + ": \"" + skill->SystemPart() +
                                      "\" names no part of the role");
                }
                if (skill->MaxLevel() > 5) {
                    Problem(area, At("Skill", id, 8) + ": a part skill shows 5 level pips at most");
                }
                CheckConditions(area, "Skill", id, 7, skill->Role(), skill->PartUnlock());
            }
            if (skill->MaxLevel() < 1) {
                Problem(area, At("Skill", id, 8) + ": MaxLevel is at least 1");
            }
            // Common skills read their current level's row (level 0 included), role skills the next one.
            for (std::int32_t level = type <= 3 ? 0 : 1; level <= skill->MaxLevel(); ++level) {
                const Tab_SkillEffect* effect = m_Effects.GetSkillEffect(id, level);
                if (effect == nullptr) {
                    Problem(area, "SkillEffect.txt: skill " + std::to_string(id) + " has no row for level " +
                                      std::to_string(level));
                    continue;
                }
                NeedText(area, "SkillEffect", effect->Id(), 3, effect->Name());
                NeedText(area, "SkillEffect", effect->Id(), 4, effect->Name2());
                if (effect->Effect() < 0 || effect->Consume() < 0) {
                    Problem(area, At("SkillEffect", effect->Id(), 8) + ": effect and price are not negative");
                }
            }
        }
        for (const Tab_SkillEffect* effect : m_Effects.GetAll()) {
            if (!m_Skill.Contains(effect->Type())) {
                Problem(area, At("SkillEffect", effect->Id(), 5) + ": skill " +
                                  std::to_string(effect->Type()) + " does not exist");
            }
        }
        for (int type = 1; type <= 3; ++type) {
            if (commonTypes[type] != 1) {
                Problem(area,
                        "Skill.txt: there must be exactly one common skill of Type " + std::to_string(type));
            }
        }
        for (const Tab_Role* role : m_Role.GetAll()) {
            if (role->Open() == 1 && perRole[role->Id()] < 1) {
                Problem(area, "Skill.txt: role " + std::to_string(role->Id()) + " has no part skill");
            }
            if (perRole[role->Id()] + 3 > 60) {
                Problem(area, "Skill.txt: role " + std::to_string(role->Id()) +
                                  " has more skills than the 60 rows");
            }
        }
        // The main screen's red dot watches these three.
        for (const std::int32_t watched : {100004, 100005, 100006}) {
            const Tab_Skill* skill = m_Skill.Rows().Find(watched);
            if (skill == nullptr || skill->Type() != 4) {
                Problem(area, "Skill.txt: id " + std::to_string(watched) +
                                  " must be a part skill (the red dot watches it)");
            }
        }
    }

    void CheckRefits() {
        const std::string area = "Refits";
        std::map<std::int32_t, std::set<int>> moneyTypes;
        std::map<std::int32_t, int> colours;
        std::map<std::int32_t, int> videos;
        std::map<std::int32_t, int> count;
        std::map<std::pair<std::int32_t, std::int32_t>, int> onPart;
        for (const Tab_Remould* refit : m_Remould.GetAll()) {
            const std::int32_t id = refit->Id();
            if (!IsOpenRole(refit->RoleId())) {
                Problem(area,
                        At("Remould", id, 3) + ": role " + std::to_string(refit->RoleId()) + " is not open");
                continue;
            }
            ++count[refit->RoleId()];
            NeedText(area, "Remould", id, 7, refit->Name2());
            NeedText(area, "Remould", id, 8, refit->Name());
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
            if (money < 1 || money > 4) {
                Problem(area,
                        At("Remould", id, 11) + ": MoneyType is 1 coins, 2 diamonds, 3 video or 4 money");
            } else if ((money == 1 || money == 2) && refit->MoneyCount() <= 0) {
                Problem(area, At("Remould", id, 13) + ": a refit paid with coins or diamonds needs a price");
            } else if (money == 3 && refit->NeedCount() > 1) {
                ++videos[refit->RoleId()];
            } else if (money == 4) {
                const Tab_Shop* shop = m_Shop.Rows().Find(refit->Shop());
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
            const bool shared = std::any_of(onPart.begin(), onPart.end(), [&](const auto& e) {
                return e.first.first == rid && e.second >= 2;
            });
            if (!shared) {
                Problem(area, name + " has no part with two refits, of which only one can be fitted");
            }
            if (count[rid] > 30) {
                Problem(area, name + " has more refits than the 30 rows");
            }
        }
    }

    void CheckShop() {
        const std::string area = "Shop";
        std::set<int> sections;
        std::set<std::int32_t> goodsItems;
        std::set<std::string> iosIds;
        bool total = false;
        bool daily = false;
        bool confirm = false;
        int gifts = 0;
        for (const Tab_Shop* row : m_Shop.GetAll()) {
            const std::int32_t id = row->Id();
            if (row->Type() < 0 || row->Type() > 7) {
                Problem(area, At("Shop", id, 3) + ": Type is 0 to 5, 6 for gifts, 7 for hidden rows");
            }
            sections.insert(row->Type());
            if (row->Currency() < 1 || row->Currency() > 3) {
                Problem(area, At("Shop", id, 5) + ": Currency is 1 money, 2 diamonds or 3 video");
            }
            const auto goods = StrictItems(row->Goods());
            if (!goods) {
                Problem(area, At("Shop", id, 7) + ": \"" + row->Goods() + "\" is not \"id*count;...\"");
                continue;
            }
            for (const Pair& p : *goods) {
                goodsItems.insert(p.id);
                if (!m_Items.Contains(p.id) || p.count == 0) {
                    Problem(area, At("Shop", id, 7) + ": item " + std::to_string(p.id) +
                                      " is not in Item.txt or counts 0");
                }
            }
            const bool giftPack = id >= 10020 && id <= 10023;
            if (row->Type() <= 6) {
                // The shop draws a video row (and 10019) in the wide cell of one good, a row of two goods in
                // the two-item cell, a gift pack in its own cell, and any other row of one good in a small
                // cell.
                const bool wide = row->Currency() == 3 || id == 10019;
                const bool shown = wide       ? goods->size() == 1
                                   : giftPack ? !goods->empty()
                                              : goods->size() == 1 || goods->size() == 2;
                if (!shown) {
                    Problem(area, At("Shop", id, 7) + ": the shop can not draw " +
                                      std::to_string(goods->size()) + " goods in this row's cell");
                }
            }
            if (row->Type() <= 6 && goods->size() == 2 && row->Currency() != 3) {
                const auto images = Split(row->Image(), ';');
                if (images.size() != 2 || !IsSpritePath(images[0]) || !IsSpritePath(images[1])) {
                    Problem(area, At("Shop", id, 8) +
                                      ": two goods need two pictures \"atlas.sprite;atlas.sprite\"");
                }
            } else if (row->Type() <= 6 && !IsSpritePath(row->Image())) {
                Problem(area, At("Shop", id, 8) + ": the picture is \"atlas.sprite\"");
            }
            if (row->Currency() == 1) {
                if (row->Count() <= 0) {
                    Problem(area, At("Shop", id, 6) + ": a row for money needs a price");
                }
                if (row->IOSID().empty() || !iosIds.insert(row->IOSID()).second) {
                    Problem(area, At("Shop", id, 14) + ": every row for money needs a store id of its own");
                }
            }
            if (row->Currency() == 2 &&
                (row->Count() <= 0 || row->Count() != static_cast<float>(static_cast<int>(row->Count())))) {
                Problem(area, At("Shop", id, 6) + ": a diamond price is a whole number above 0");
            }
            total = total || row->CanBuyMultiples() > 0;
            daily = daily || row->CanBuyMultiples() < 0;
            if (row->ConfirmBuy() > 0) {
                confirm = confirm || row->Currency() == 2;
                NeedText(area, "Shop", id, 11, row->ConfirmBuy());
                if (const Tab_Language* text = m_Language.Rows().Find(row->ConfirmBuy());
                    text != nullptr && text->English().find("[Count]") == std::string::npos) {
                    Problem(area, At("Shop", id, 11) + ": the confirmation text shows the price as [Count]");
                }
            }
            if (row->Type() == 6) {
                ++gifts;
                CheckGift(*row, *goods);
            }
        }
        for (int section = 1; section <= 5; ++section) {
            if (!sections.contains(section)) {
                Problem(area, "Shop.txt: no row of section " + std::to_string(section));
            }
        }
        for (const std::int32_t id : {10001, 10003, 10009, 10013, 10018, 10019, 10020, 10021, 10022, 10023}) {
            if (!m_Shop.Contains(id)) {
                Problem(area, "Shop.txt: row " + std::to_string(id) + " is named by the game and missing");
            }
        }
        if (const Tab_Shop* free = m_Shop.Rows().Find(10001); free != nullptr && free->Currency() != 3) {
            Problem(area, At("Shop", 10001, 5) +
                              ": row 10001 is paid with a video (its payouts double three times a day)");
        }
        if (const Tab_Shop* noAds = m_Shop.Rows().Find(10003);
            noAds != nullptr && noAds->CanBuyMultiples() == 0) {
            Problem(area, At("Shop", 10003, 9) +
                              ": row 10003 ends the interstitials only when its purchase is counted");
        }
        for (const std::int32_t item : {1, 2, 101, 102, 103, 104}) {
            if (!goodsItems.contains(item)) {
                Problem(area, "Shop.txt: nothing sells item " + std::to_string(item));
            }
        }
        if (!total || !daily) {
            Problem(area,
                    "Shop.txt: needs rows limited in all (CanBuyMultiples above 0) and per day (below 0)");
        }
        if (!confirm) {
            Problem(area, "Shop.txt: no diamond row asks for a confirmation");
        }
        if (gifts < 2) {
            Problem(area, "Shop.txt: needs at least two limited gifts (Type 6)");
        }
    }

    void CheckGift(const Tab_Shop& row, const std::vector<Pair>& goods) {
        const std::string area = "Shop";
        const std::int32_t id = row.Id();
        const auto pieces = Split(row.Trigger(), '_');
        std::vector<std::int32_t> n;
        for (std::string_view piece : pieces) {
            n.push_back(TableCell::ToInt32(piece).value_or(-1));
        }
        const std::int32_t role = n.size() == 4 ? m_Role.GetRoleId(n[1]) : 0;
        if (n.size() != 4 || role == 0 || m_Culture.GetPartIdByRSP(role, n[2], n[3]) == 0) {
            Problem(area,
                    At("Shop", id, 12) + ": a gift's trigger is kind_role sort_system_part of a real part");
        }
        if (row.TimeLimit() <= 0) {
            Problem(area, At("Shop", id, 13) + ": a gift stays open for some seconds");
        }
        if (goods.size() != 1 || (goods[0].id != 1 && goods[0].id != 101)) {
            Problem(area, At("Shop", id, 7) + ": a gift gives one item, coins or time travel");
        }
        NeedText(area, "Shop", id, 1, 20000 + id);
    }

    template <class Loader>
    void CheckPrizeTable(const std::string& table, Loader& loader, std::size_t minimum) {
        const std::string area = "Prizes";
        if (loader.GetCount() < minimum) {
            Problem(area, table + ".txt: needs at least " + std::to_string(minimum) + " rows");
        }
        for (const auto* row : loader.GetAll()) {
            if (row->Weight() <= 0) {
                Problem(area, At(table, row->Id(), 4) + ": the weight must be above 0");
            }
            const auto items = StrictItems(row->PrizeText());
            if (!items || items->empty() || !m_Items.Contains(items->front().id) ||
                items->front().count == 0) {
                Problem(area, At(table, row->Id(), 3) + ": the first item of \"" + row->PrizeText() +
                                  "\" is no item of Item.txt");
            }
        }
    }

    void CheckPrizes() {
        CheckPrizeTable("Turntable", m_Wheel, 16);
        CheckPrizeTable("Package", m_Package, 2);
        for (std::int32_t id = 1; id <= 16; ++id) {
            if (!m_Wheel.Contains(id)) {
                Problem("Prizes",
                        "Turntable.txt: the wheel has 16 cells, id " + std::to_string(id) + " is missing");
            }
        }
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
            if (day->Day() != static_cast<std::int32_t>(i + 1)) {
                Problem("Prizes", At("Reward", day->Day(), 1) + ": days run 1, 2, 3 ... in order");
            }
            const auto items = StrictItems(day->Reward());
            if (!items || items->empty() || !m_Items.Contains(items->front().id)) {
                Problem("Prizes",
                        At("Reward", day->Day(), 3) + ": the day's first item is no item of Item.txt");
            }
            NeedText("Prizes", "Reward", day->Day(), 1, 401000 + day->Day());
        }
    }

    void CheckTasks() {
        const std::string area = "Tasks";
        std::set<int> dailyTypes;
        bool progress = false;
        std::map<std::int32_t, int> followers;
        for (const Tab_Task* task : m_Task.GetAll()) {
            const std::int32_t id = task->Id();
            NeedText(area, "Task", id, 3, task->Name());
            if (task->Sort() != 1 && task->Sort() != 2) {
                Problem(area, At("Task", id, 4) + ": Sort is 1 daily or 2 achievement");
            }
            const int type = task->Type();
            if (!((type >= 1 && type <= 8) || type == 11)) {
                Problem(area, At("Task", id, 6) + ": Type " + std::to_string(type) +
                                  " has no tracker and never progresses");
            }
            if (task->Sort() == 1) {
                dailyTypes.insert(type);
                if (task->FrontId() != 0) {
                    Problem(area, At("Task", id, 5) + ": a daily task is in no chain");
                }
            }
            if (type == 11) {
                progress = true;
                const std::int32_t role = task->Count() / 1000;
                const std::int32_t percent = task->Count() % 1000;
                if (!IsOpenRole(role) || percent < 1 || percent > 100) {
                    Problem(area,
                            At("Task", id, 7) + ": a build task counts role id x 1000 + percent (1 to 100)");
                }
            } else if (task->Count() <= 0) {
                Problem(area, At("Task", id, 7) + ": the target is above 0");
            } else if (type == 7 && task->Count() <= 1) {
                // A new game creates its starting vehicle, which counts one.
                Problem(area, At("Task", id, 7) +
                                  ": a new game counts 1 already (the starting vehicle), so the target "
                                  "is above 1");
            }
            std::int32_t item = 0;
            std::uint64_t count = 0;
            if (!Task_TableLoader::ParseReward(task->Reward(), item, count) || !m_Items.Contains(item)) {
                Problem(area, At("Task", id, 8) + ": \"" + task->Reward() +
                                  "\" is not \"item_count\" of an item of Item.txt");
            }
            if (task->FrontId() != 0) {
                const Tab_Task* front = m_Task.Rows().Find(task->FrontId());
                if (front == nullptr || front->Sort() != 2 || task->Sort() != 2) {
                    Problem(area, At("Task", id, 5) + ": an achievement follows another achievement");
                }
                if (++followers[task->FrontId()] > 1) {
                    Problem(area, At("Task", id, 5) + ": a second task follows " +
                                      std::to_string(task->FrontId()) + "; only the first is ever reached");
                }
            }
        }
        // No daily vehicle task: the starting vehicle would do it on the first day, and with three
        // vehicles it could not be done on most days.
        if (dailyTypes.contains(7)) {
            Problem(area, "Task.txt: a daily task of Type 7 (vehicles unlocked)");
        }
        for (int type = 1; type <= 8; ++type) {
            if (type != 7 && !dailyTypes.contains(type)) {
                Problem(area, "Task.txt: no daily task of Type " + std::to_string(type));
            }
        }
        if (!progress) {
            Problem(area, "Task.txt: no build-progress task (Type 11)");
        }
        bool chain = false;
        for (const std::int32_t begin : m_Task.achieveBeginId) {
            std::set<std::int32_t> seen;
            for (std::int32_t id = begin; id != 0; id = m_Task.GetBackTask(id)) {
                if (!seen.insert(id).second) {
                    Problem(area, "Task.txt: the chain from " + std::to_string(begin) + " loops");
                    break;
                }
            }
            chain = chain || seen.size() >= 2;
        }
        if (!chain) {
            Problem(area, "Task.txt: no achievement chain of two or more tasks");
        }
    }

    void CheckGuide() {
        const std::string area = "Guide";
        std::map<std::int32_t, std::vector<const Tab_Guide*>> groups;
        bool finishes = false;
        bool resume = false;
        bool after = false;
        bool weak = false;
        bool high = false;
        bool roleUnlock = false;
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
                Problem(area, At("Guide", id, 8) + ": \"" + step->Target() +
                                  "\" is not a target any window registers");
            }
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
            if (step->UnlockItem() == "5*1") {
                roleUnlock = true;
            }
            if (!step->UnlockItem().empty() && step->UnlockItem() != "0") {
                const auto items = StrictItems(step->UnlockItem());
                if (!items || items->empty()) {
                    Problem(area,
                            At("Guide", id, 11) + ": \"" + step->UnlockItem() + "\" is not \"id*count;...\"");
                } else if (!(items->size() == 1 && items->front().id == 5)) {
                    for (const Pair& p : *items) {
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
                if (!sorts.insert(step->Sort()).second) {
                    Problem(area, At("Guide", step->Id(), 6) + ": two steps of group " +
                                      std::to_string(group) + " share a Sort");
                }
                if (step->GuideType() != steps.front()->GuideType()) {
                    Problem(area, At("Guide", step->Id(), 3) + ": the steps of a group share their type");
                }
            }
            const auto first =
                *std::min_element(steps.begin(), steps.end(), [](const Tab_Guide* a, const Tab_Guide* b) {
                    return a->Sort() < b->Sort();
                });
            if (steps.size() > 1 && !first->SingleTrigger()) {
                Problem(area, At("Guide", first->Id(), 15) +
                                  ": a group moves on only when its first step is single-trigger");
            }
        }
        for (const std::int32_t id : {3, 4, 6, 10, 12}) {
            if (!m_Guide.Contains(id)) {
                Problem(area,
                        "Guide.txt: step " + std::to_string(id) + " is reported to analytics and missing");
            }
        }
        if (!finishes) {
            Problem(area, "Guide.txt: no step finishes the tutorial (FinishEvent 1)");
        }
        if (!resume || !after) {
            Problem(
                area,
                "Guide.txt: needs a resume point (FinishEvent 2) and a step shown after the tutorial (3)");
        }
        if (!weak || !high) {
            Problem(area, "Guide.txt: needs weak steps (type 2) and a high-level group (type 3)");
        }
        if (!roleUnlock) {
            Problem(area, "Guide.txt: no step waits for a vehicle to unlock (\"5*1\")");
        }
        if (single.size() != 2) {
            Problem(area, "Guide.txt: needs single-trigger steps and steps that re-arm");
        }
    }

    void CheckItems() {
        for (const std::int32_t id : {1, 2, 100, 101, 102, 103, 104}) {
            if (!m_Items.Contains(id)) {
                Problem("Items",
                        "Item.txt: item " + std::to_string(id) + " has a meaning in the game and is missing");
            }
        }
        for (const Tab_Item* item : m_Items.GetAll()) {
            NeedText("Items", "Item", item->Id(), 3, item->Name());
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
            if (tips[i]->Id() != static_cast<std::int32_t>(i + 1)) {
                Problem("Items", At("Information", tips[i]->Id(), 1) + ": tips run 1, 2, 3 ... in order");
            }
            NeedText("Items", "Information", tips[i]->Id(), 3, tips[i]->Name());
        }
    }

    void CheckSounds() {
        std::vector<std::int32_t> ids = {1, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
        for (std::int32_t id = 100; id <= 111; ++id) {
            ids.push_back(id);
        }
        for (const std::int32_t id : ids) {
            if (!m_Sound.Contains(id)) {
                Problem("Sounds",
                        "Sound.txt: sound " + std::to_string(id) + " is played by the game and missing");
            }
        }
        for (const Tab_Sound* sound : m_Sound.GetAll()) {
            const std::string& path = sound->AssetPath();
            if (!path.starts_with("Sound/") || path.find("..") != std::string::npos ||
                path.find('\\') != std::string::npos) {
                Problem("Sounds",
                        At("Sound", sound->Id(), 3) + ": \"" + path + "\" is not a path under Sound/");
            }
            const std::string& group = sound->GroupName();
            if (group != "Music" && group != "Sound" && group != "UISound") {
                Problem("Sounds", At("Sound", sound->Id(), 4) + ": the group is Music, Sound or UISound");
            }
            if (sound->Volume() <= 0 || sound->Volume() > 1) {
                Problem("Sounds", At("Sound", sound->Id(), 7) + ": the volume is above 0 and at most 1");
            }
        }
    }

    void CheckDevices() {
        if (!m_Mobile.Contains(1) || !m_Mobile.Contains(2)) {
            Problem("Devices", "MobileType.txt: rows 1 (iPhone) and 2 (Android) are the defaults");
        }
        bool desktop = false;
        for (const Tab_MobileType* row : m_Mobile.GetAll()) {
            const int pixel = row->ScreenPixel();
            if (pixel != 0 && pixel != 640 && pixel != 720 && pixel != 840 && pixel != 960 && pixel != 1080) {
                Problem("Devices", At("MobileType", row->Id(), 6) +
                                       ": the resolution level is 0, 640, 720, 840, 960 or 1080");
            }
            desktop = desktop || row->DeviceModel() == "PC";
        }
        if (!desktop) {
            Problem("Devices",
                    "MobileType.txt: no row for a desktop that names no model (DeviceModel \"PC\")");
        }
        for (const char* gpu : {"llvmpipe", "software"}) {
            if (m_Mobile.GetDeviceModelByGPUName(gpu) == nullptr) {
                Problem("Devices",
                        std::string("MobileType.txt: no row for the desktop graphics device ") + gpu);
            }
        }
    }

    void CheckTexts() {
        const std::string area = "Texts";
        std::map<std::int32_t, int> arguments;
        for (const auto& [id, count] : FixedTexts()) {
            arguments[id] = count;
            if (!m_Language.Contains(id)) {
                Problem(area,
                        "Language.txt: text " + std::to_string(id) + " is asked for by the game and missing");
            }
        }
        for (const Tab_Item* item : m_Items.GetAll()) {
            arguments[406000 + item->Id()] = 1;
        }
        for (const Tab_Language* row : m_Language.GetAll()) {
            CheckText(*row, arguments.contains(row->Id()) ? arguments[row->Id()] : -1);
        }
        for (const std::int32_t id : {401018, 401019}) {
            if (const Tab_Language* row = m_Language.Rows().Find(id)) {
                for (std::size_t c = 0; c < Tab_Language::kLanguageColumns; ++c) {
                    if (!row->Column(c).starts_with("https://")) {
                        Problem(area, At("Language", id, static_cast<int>(3 + c)) +
                                          ": the address must begin with https://");
                    }
                }
            }
        }
    }

    void CheckText(const Tab_Language& row, int arguments) {
        const std::string area = "Texts";
        const std::int32_t id = row.Id();
        const auto english = Decode(row.English());
        const bool invariant = (id >= 404100 && id <= 404111) || row.English().starts_with("https://") ||
                               row.English().starts_with("mailto:") || (english && !HasWords(*english));
        const std::multiset<std::string> tokens = Tokens(row.English());
        if (arguments >= 0) {
            std::multiset<std::string> expected;
            for (int n = 0; n < arguments; ++n) {
                expected.insert("{" + std::to_string(n) + "}");
            }
            std::multiset<std::string> numbers;
            for (const std::string& t : tokens) {
                if (t.front() == '{') {
                    numbers.insert(t);
                }
            }
            if (numbers != expected) {
                Problem(area, At("Language", id, 4) + ": the game formats this text with " +
                                  std::to_string(arguments) + " argument(s), {0} to {" +
                                  std::to_string(arguments - 1) + "}");
            }
        }
        int sameAsEnglish = 0;
        for (std::size_t c = 0; c < Tab_Language::kLanguageColumns; ++c) {
            const std::string& text = row.Column(c);
            const int column = static_cast<int>(3 + c);
            const auto points = Decode(text);
            if (text.empty() || !points) {
                Problem(area, At("Language", id, column) + ": the " + kLanguageNames[c] +
                                  " text is empty or not UTF-8");
                continue;
            }
            if (Tokens(text) != tokens) {
                Problem(area, At("Language", id, column) + ": the " + kLanguageNames[c] +
                                  " text has other placeholders than the English one");
            }
            if (invariant) {
                continue;
            }
            const bool cjk = Any(*points, 0x4E00, 0x9FFF);
            bool script = true;
            switch (c) {
            case 0:
            case 6:
                script = cjk;
                break;
            case 3:
                script = cjk || Any(*points, 0x3040, 0x30FF);
                break;
            case 4:
                script = Any(*points, 0xAC00, 0xD7A3);
                break;
            case 5:
                script = Any(*points, 0x0400, 0x04FF);
                break;
            default:
                break;
            }
            if (!script) {
                Problem(area, At("Language", id, column) + ": the " + kLanguageNames[c] +
                                  " text is not in its own script");
            }
            if (c == 2 || c >= 7) {
                sameAsEnglish += text == row.English() ? 1 : 0;
            }
        }
        if (!invariant && sameAsEnglish == 6) {
            Problem(area, At("Language", id, 5) + ": every Latin-script column copies the English text");
        }
    }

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

} // namespace

ContentProblems LoadContent(TableManager& tables, const std::filesystem::path& contentFolder) {
    ContentProblems problems;
    test::LogCapture log;
    tables.SetTextSource(FolderTextSource(contentFolder));
    int loaded = 0;
    tables.LoadAllTables([&] { ++loaded; });
    std::vector<std::string> lines;
    for (const test::LogLine& line : log.Lines()) {
        if (line.level != host::ConsoleLevel::Plain) {
            lines.push_back(line.text);
        }
    }
    // A rejected row logs two lines: its table and id, then why.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string tail = "解析错误";
        if (line.size() > tail.size() && line.ends_with(tail) && line.starts_with("Tables/")) {
            const std::string where = line.substr(7, line.size() - 7 - tail.size());
            const std::size_t space = where.find(' ');
            const std::string why =
                i + 1 < lines.size() ? lines[i + 1].substr(0, lines[i + 1].find('\n')) : "";
            problems["Load"].push_back(where.substr(0, space) + " id " + where.substr(space + 1) +
                                       ": the row can not be read: " + why);
            ++i;
        } else {
            problems["Load"].push_back(line);
        }
    }
    if (loaded != tables.GetTableCount()) {
        problems["Load"].push_back("only " + std::to_string(loaded) + " of the tables finished loading");
    }
    return problems;
}

ContentProblems CheckContent(TableManager& tables) {
    return Checker(tables).Run();
}

ContentProblems CheckStore(TableManager& tables, const std::filesystem::path& storeFile) {
    ContentProblems problems;
    std::vector<std::string>& list = problems["Store"];
    std::ifstream in(storeFile, std::ios::binary);
    const nlohmann::json store = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!store.is_object() || !store.contains("products") || !store["products"].is_array()) {
        list.push_back("store.json: can not be read as {\"products\": [...]}");
        return problems;
    }
    std::map<std::int32_t, const nlohmann::json*> products;
    for (const nlohmann::json& product : store["products"]) {
        if (!product.is_object() || !product.contains("shopId") || !product["shopId"].is_number_integer()) {
            list.push_back("store.json: every product needs a whole-number \"shopId\"");
            continue;
        }
        const std::int32_t id = product["shopId"].get<std::int32_t>();
        if (!products.emplace(id, &product).second) {
            list.push_back("store.json: shop row " + std::to_string(id) + " is listed twice");
        }
    }
    const auto text = [](const nlohmann::json& product, const char* key) {
        const auto it = product.find(key);
        return it != product.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const Tab_Shop* row : tables.Shop().GetAll()) {
        const auto listed = products.find(row->Id());
        const std::string where = "store.json: shop row " + std::to_string(row->Id());
        if (row->Currency() != 1) {
            if (listed != products.end()) {
                list.push_back(where + " is not sold for money (Shop.txt column 5), so the store sells none");
            }
            continue;
        }
        if (listed == products.end()) {
            list.push_back(where + " is sold for money and missing, so it can not be bought");
            continue;
        }
        const nlohmann::json& product = *listed->second;
        // The payment asks for the product "com.zentiplay." and the shop id.
        if (text(product, "productId") != "com.zentiplay." + std::to_string(row->Id())) {
            list.push_back(where + ": the product id is \"com.zentiplay." + std::to_string(row->Id()) + "\"");
        }
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", static_cast<double>(row->Count()));
        if (text(product, "price") != price) {
            list.push_back(where + ": the price is " + price + " as in Shop.txt column 6, not \"" +
                           text(product, "price") + "\"");
        }
        if (text(product, "priceText").find(price) == std::string::npos) {
            list.push_back(where + ": the price text shows " + price);
        }
    }
    for (const auto& [id, product] : products) {
        if (tables.Shop().Rows().Find(id) == nullptr) {
            list.push_back("store.json: shop row " + std::to_string(id) + " is not in Shop.txt");
        }
    }
    if (list.empty()) {
        problems.erase("Store");
    }
    return problems;
}

} // namespace brumbix::test
