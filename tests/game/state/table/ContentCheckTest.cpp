/*
 * Runs the content checks in two ways. The ContentCheck fixture loads the shipped tables once,
 * keeps the problems in a static map by area, and has its tests expect empty lists. The
 * ContentCheckEdits tests work the other way round: they spoil a copy of one input, load tables of
 * their own and expect a given message, which shows that a rule really fires. In both, LoadContent
 * must fill a TableManager before the other checks read it.
 */
#include "ContentChecker.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace brumbix {
namespace {

std::filesystem::path ContentFolder() {
    // The fallback is the working directory. The null test is needed because a path can not be
    // built from a null pointer.
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) {
        text += "\n  " + p;
    }
    return text;
}

// The shipped tables, loaded and checked once for all the tests of an area.
class ContentCheck : public ::testing::Test {
protected:
    // Runs once before the first test of this fixture, so the tests share the result and must not
    // change it. The map starts as the load problems; lists from the later checks are assigned by
    // area, so a check that returned an area already present would replace its list, not extend
    // it.
    static void SetUpTestSuite() {
        s_Tables = new TableManager();
        s_Problems = new test::ContentProblems(test::LoadContent(*s_Tables, ContentFolder()));
        for (auto& [area, problems] : test::CheckContent(*s_Tables)) {
            (*s_Problems)[area] = problems;
        }
        for (auto& [area, problems] : test::CheckStore(*s_Tables, ContentFolder() / "Config/store.json")) {
            (*s_Problems)[area] = problems;
        }
        for (auto& [area, problems] : test::CheckSprites(*s_Tables, ContentFolder())) {
            (*s_Problems)[area] = problems;
        }
    }
    static void TearDownTestSuite() {
        delete s_Problems;
        delete s_Tables;
    }
    static const std::vector<std::string>& Problems(const std::string& area) {
        static const std::vector<std::string> none;
        // Uses find because operator[] would add an entry to the shared map, which
        // CoversEveryAreaItChecks walks. An area with no entry reads as an empty list, so its test
        // passes. The empty vector is static because a reference to it is returned.
        const auto it = s_Problems->find(area);
        return it == s_Problems->end() ? none : it->second;
    }
    static TableManager* s_Tables;
    static test::ContentProblems* s_Problems;
};

TableManager* ContentCheck::s_Tables = nullptr;
test::ContentProblems* ContentCheck::s_Problems = nullptr;

TEST_F(ContentCheck, EveryRowOfEveryTableLoads) {
    EXPECT_TRUE(Problems("Load").empty()) << Joined(Problems("Load"));
    // A table that loads without a single row logs no rejected row, so the row count is tested as
    // well.
    for (std::size_t i = 0; i < TableManager::kTableCount; ++i) {
        EXPECT_GT(s_Tables->Loader(i)->GetCount(), 0u) << s_Tables->Loader(i)->GetTableName();
    }
}

// One test per area, so that a failure names what broke.
#define BRUMBIX_CONTENT_AREA(Area)                                                                           \
    TEST_F(ContentCheck, Area) {                                                                             \
        EXPECT_TRUE(Problems(#Area).empty()) << Joined(Problems(#Area));                                     \
    }

// The name serves as the test name and, through #Area, as the map key, so it must be spelled
// exactly as the checker spells its area. A new area needs a line here and an entry in the known
// set below.
BRUMBIX_CONTENT_AREA(Defines)
BRUMBIX_CONTENT_AREA(Roles)
BRUMBIX_CONTENT_AREA(Parts)
BRUMBIX_CONTENT_AREA(Costs)
BRUMBIX_CONTENT_AREA(Skills)
BRUMBIX_CONTENT_AREA(Refits)
BRUMBIX_CONTENT_AREA(Shop)
BRUMBIX_CONTENT_AREA(Prizes)
BRUMBIX_CONTENT_AREA(Tasks)
BRUMBIX_CONTENT_AREA(Guide)
BRUMBIX_CONTENT_AREA(Items)
BRUMBIX_CONTENT_AREA(Sounds)
BRUMBIX_CONTENT_AREA(Devices)
BRUMBIX_CONTENT_AREA(Texts)
BRUMBIX_CONTENT_AREA(Store)
BRUMBIX_CONTENT_AREA(Sprites)

TEST_F(ContentCheck, CoversEveryAreaItChecks) {
    // Guards against a checker reporting under an area that has no test above, where its problems
    // would otherwise go unseen.
    for (const auto& [area, problems] : *s_Problems) {
        const std::set<std::string> known = {"Load",   "Defines", "Roles",  "Parts", "Costs",  "Skills",
                                             "Refits", "Shop",    "Prizes", "Tasks", "Guide",  "Items",
                                             "Sounds", "Devices", "Texts",  "Store", "Sprites"};
        EXPECT_TRUE(known.contains(area)) << area << Joined(problems);
    }
}

// A copy of the shipped tables with one cell changed (or a row appended).
struct Edit {
    // The file name without its .txt extension.
    const char* table;
    // Compared as text with the second cell of a row, so "1" does not match "01".
    const char* id;
    // Counted from 0, with the id in column 1, the same numbering the problem messages use. A
    // negative column repeats the row instead of changing a cell.
    int column;
    const char* value;
    // Part of a message is enough; it is searched for inside each problem.
    const char* expected;
};

// Writes each .txt table of the shipped content to the target and alters only rows of the named
// table whose id matches. An id that matches no row leaves a plain copy, and the test then fails
// for want of its message.
void CopyWithEdit(const std::filesystem::path& to, const Edit& edit) {
    std::filesystem::create_directories(to / "Tables");
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "Tables")) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        // Binary mode on both sides keeps the bytes as they are, so a carriage return before the
        // line end stays in the last cell.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ofstream out(to / "Tables" / entry.path().filename(), std::ios::binary);
        const bool edited = entry.path().stem() == edit.table;
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream cells(line);
            std::string cell;
            while (std::getline(cells, cell, '\t')) {
                fields.push_back(cell);
            }
            // Reading up to a tab yields nothing after a trailing one: "a\tb\t" splits into two
            // cells. The empty third cell is put back so that rebuilding the line does not lose a
            // column.
            if (!line.empty() && line.back() == '\t') {
                fields.emplace_back();
            }
            if (edited && fields.size() > 1 && fields[1] == edit.id) {
                if (edit.column < 0) {
                    out << line << '\n'; // a second row of the same id
                } else {
                    // Pads a short row with empty cells, so that a column past its end can be set.
                    fields.resize(std::max<std::size_t>(fields.size(), edit.column + 1));
                    fields[edit.column] = edit.value;
                    for (std::size_t i = 0; i < fields.size(); ++i) {
                        line = i == 0 ? fields[0] : line + "\t" + fields[i];
                    }
                }
            }
            out << line << '\n';
        }
    }
}

TEST(ContentCheckEdits, ABadEditFailsWithItsTableRowAndColumn) {
    // One edit per rule. For Task 151, column 7 is the target: set to 1 on a Type 7 task, it meets
    // the rule for the starting vehicle in CheckTasks. The message may name another row or table
    // than the edited one, when the edit breaks something that depends on it: changing Culture
    // 1104 is reported at 1105, and Define 15 at a Culture row.
    const std::vector<Edit> edits = {
        {"Turntable", "5", 4, "0", "Turntable.txt id 5 column 4: the weight must be above 0"},
        {"Package", "2", 3, "999*5", "Package.txt id 2 column 3"},
        {"CultureCost", "1", 5, "98",
         "Culture.txt id 1101 column 17: cost group 1101 has no band for level 99"},
        {"Culture", "1102", 14, "1_99*40", "Culture.txt id 1102 column 14: 1_99 names no part of role 1"},
        {"Culture", "1103", 14, "1_2*400", "Culture.txt id 1103 column 14: 1_2 can not reach level 400"},
        {"Culture", "1104", 14, "1_5*10", "Culture.txt id 1105 column 14: the part can never be unlocked"},
        {"Culture", "1101", -1, "", "Culture.txt id 1101: the row can not be read"},
        {"Culture", "1105", 16, "many", "Culture.txt id 1105: the row can not be read: column 16 \"many\""},
        {"Skill", "100005", 5, "1_77", "Skill.txt id 100005 column 5"},
        {"SkillEffect", "10000305", 6, "40", "SkillEffect.txt: skill 100003 has no row for level 5"},
        {"Remould", "103", 11, "7", "Remould.txt id 103 column 11"},
        {"Remould", "101", 14, "1", "Remould.txt: role 1 has no video refit that takes more than one video"},
        {"Shop", "10001", 7, "2*10;1*5;104*3", "Shop.txt id 10001 column 7"},
        {"Shop", "10006", 8, "Shop.diamond_2", "Shop.txt id 10006 column 8"},
        {"Shop", "10020", 12, "1_1_9_9", "Shop.txt id 10020 column 12"},
        {"Task", "102", 5, "999", "Task.txt id 102 column 5"},
        {"Task", "1", 8, "2_", "Task.txt id 1 column 8"},
        {"Language", "10008", 4, "unlocked!", "Language.txt id 10008 column 4"},
        {"Language", "10008", 8, "{0} открыто {1}", "Language.txt id 10008 column 8"},
        {"Language", "20003", 6, "Not enough coins.",
         "Language.txt id 20003 column 6: the ja text is not in its own script"},
        {"Language", "401019", 3, "http://brumbix.example/privacy", "Language.txt id 401019 column 3"},
        {"Define", "15", 3, "0", "Define.txt id 15 column 3"},
        {"Define", "15", 3, "4", "Culture.txt: role 2 is worth 3 prestige part(s) before anything is built"},
        {"Culture", "1201", 15, "10", "Culture.txt id 1201 column 4: a system above Define 15"},
        {"Define", "23", 3, "20", "Define.txt id 23 column 3: the widest field of view"},
        {"Task", "151", 7, "1", "Task.txt id 151 column 7: a new game counts 1 already"},
        {"Task", "8", 6, "7", "Task.txt: a daily task of Type 7"},
        {"Define", "34", 3, "1_1_1_99", "Define.txt id 34 column 3"},
        {"Guide", "13", 14, "0", "no step finishes the tutorial"},
        {"Guide", "14", 8, "UIMainWindow_Nowhere", "Guide.txt id 14 column 8"},
        {"Role", "2", 7, "3*100", "Role.txt id 2 column 7"},
        {"Sound", "1", 4, "Radio", "Sound.txt id 1 column 4"},
        {"Item", "104", 4, "nodot", "Item.txt id 104 column 4"},
        {"Item", "104", 4, "Common.icon_none",
         "Item.txt id 104 column 4: Common.icon_none: the atlas has no"},
        {"Turntable", "3", 5, "Nowhere.icon_nitro",
         "Turntable.txt id 3 column 5: Nowhere.icon_nitro: no atlas"},
    };
    for (const Edit& edit : edits) {
        // A fresh folder and TableManager for each edit keep one edit from hiding or causing the
        // problems of the next.
        test::TempFolder folder;
        CopyWithEdit(folder.Path(), edit);
        TableManager tables;
        test::ContentProblems problems = test::LoadContent(tables, folder.Path());
        for (auto& [area, list] : test::CheckContent(tables)) {
            // Lists are appended here, so load problems stay beside those of the later checks.
            problems[area].insert(problems[area].end(), list.begin(), list.end());
        }
        // The pictures come from the shipped folder, since the edited copy holds only Tables.
        for (auto& [area, list] : test::CheckSprites(tables, ContentFolder())) {
            problems[area].insert(problems[area].end(), list.begin(), list.end());
        }
        std::vector<std::string> all;
        for (const auto& [area, list] : problems) {
            all.insert(all.end(), list.begin(), list.end());
        }
        const bool found = std::any_of(all.begin(), all.end(), [&](const std::string& p) {
            return p.find(edit.expected) != std::string::npos;
        });
        // EXPECT rather than ASSERT, so the remaining edits still run after one fails.
        EXPECT_TRUE(found) << edit.table << " " << edit.id << " " << edit.column << ": expected \""
                           << edit.expected << "\" among" << Joined(all);
    }
}

TEST(ContentCheckEdits, AStorePriceListThatDisagreesWithTheShopFailsRowByRow) {
    TableManager tables;
    // On the returned map, operator[] gives an empty list when nothing was reported under "Load".
    // Clean tables are required first, so that the problems below come from the price list alone.
    ASSERT_TRUE(test::LoadContent(tables, ContentFolder())["Load"].empty());
    test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "store.json";
    {
        // The stream lives in its own block, so the file is closed and its text written out before
        // CheckStore reads it.
        std::ofstream out(file);
        // 10002 missing, 10003 at the wrong price, 10007 a diamond row, 10004 under another product id.
        out << R"({"products": [
            {"shopId": 10003, "productId": "com.zentiplay.10003", "price": "4.99", "priceText": "Test $4.99"},
            {"shopId": 10004, "productId": "com.other.10004", "price": "4.99", "priceText": "Test $4.99"},
            {"shopId": 10007, "productId": "com.zentiplay.10007", "price": "0.99", "priceText": "Test $0.99"},
            {"shopId": 99999, "productId": "com.zentiplay.99999", "price": "0.99", "priceText": "Test $0.99"}]})";
    }
    // The list is copied out, because the map that holds it is a temporary gone at the end of this
    // statement.
    const std::vector<std::string> problems = test::CheckStore(tables, file)["Store"];
    for (const char* expected : {
             "shop row 10002 is sold for money and missing",
             "shop row 10003: the price is 2.99 as in Shop.txt column 6, not \"4.99\"",
             "shop row 10003: the price text shows 2.99",
             "shop row 10004: the product id is \"com.zentiplay.10004\"",
             "shop row 10007 is not sold for money",
             "shop row 99999 is not in Shop.txt",
         }) {
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(expected) != std::string::npos; }))
            << expected << Joined(problems);
    }
}

TEST(ContentCheckEdits, APictureWithoutItsArtFailsAndSoDoesAnAtlasThatNoLongerMatchesIt) {
    TableManager tables;
    ASSERT_TRUE(test::LoadContent(tables, ContentFolder())["Load"].empty());
    test::TempFolder folder;
    std::filesystem::copy(ContentFolder() / "Atlas", folder.Path() / "Atlas");
    // The parent must exist first: copying a directory creates only the last folder of the target
    // path.
    std::filesystem::create_directories(folder.Path() / "Art");
    std::filesystem::copy(ContentFolder() / "Art" / "Common", folder.Path() / "Art" / "Common");
    // The copied atlas still lists icon_nitro, so only the drawing is gone. That one removal must
    // show up three times: at both table rows that use the picture, and as an atlas that differs
    // from its art folder.
    std::filesystem::remove(folder.Path() / "Art" / "Common" / "icon_nitro.svg");
    const std::vector<std::string> problems = test::CheckSprites(tables, folder.Path())["Sprites"];
    for (const char* expected : {
             "Item.txt id 104 column 4: Common.icon_nitro: no Art/Common/icon_nitro.svg",
             "Turntable.txt id 3 column 5: Common.icon_nitro: no Art/Common/icon_nitro.svg",
             "Atlas/Common.spriteatlas does not list the sprites of Art/Common/",
         }) {
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(expected) != std::string::npos; }))
            << expected << Joined(problems);
    }
}

} // namespace
} // namespace brumbix
