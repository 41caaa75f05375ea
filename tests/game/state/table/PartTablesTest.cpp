/*
 * Checks the lookups of the culture and culture cost tables on rows written in the tests
 * themselves. TableText builds the text, LoadText puts it through a loader, and the checks then
 * query the loaded rows. The culture tests share one set of seven rows, loaded again by SetUp
 * before each test, so changing a row there can affect all of them; the cost test has rows of its
 * own.
 */
#include "TableText.h"
#include "game/state/table/CultureCostTable.h"
#include "game/state/table/CultureTable.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

// id, role, system, part, requirement; the other columns take plain values.
std::vector<std::string> Part(const std::string& id, const std::string& role, const std::string& system,
                              const std::string& part, const std::string& unlock) {
    // Cells go by position, counted from 0: id is 1, role 3, system 4, part 10 and requirement 14.
    // Cell 12 is the name, "1" put before the id, so part 102 has the name 1102.
    return {"part",        id,   "",  role,     system, "300011", "330001", "0", "icon",
            "Model_" + id, part, "1", "1" + id, "img",  unlock,   "50",     "3", "7"};
}

class CultureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows 102 and 105 share role 1, system 1 and part 2, which shows that the first row wins.
        // Rows 103 and 202 have an empty requirement, which must not be taken for "0".
        test::LoadText(culture, test::TableText({
                                    Part("101", "1", "1", "1", "0"),
                                    Part("102", "1", "1", "2", "1_1*10"),
                                    Part("103", "1", "2", "1", ""),
                                    Part("104", "1", "1", "3", "0"),
                                    Part("201", "2", "1", "1", "1_2*5"),
                                    Part("202", "2", "1", "2", ""),
                                    Part("105", "1", "1", "2", "0"),
                                }));
    }
    Culture_TableLoader culture;
};

TEST_F(CultureTest, FindsPartsByRoleAndBySystemAndPart) {
    std::vector<int> ids;
    for (const Tab_Culture* row : culture.GetPartsByRoleId(1)) {
        ids.push_back(row->Id());
    }
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 103, 104, 105}));
    EXPECT_TRUE(culture.GetPartsByRoleId(9).empty());
    struct Case {
        int role;
        const char* systemPart;
        int id;
    };
    // A text without a usable second number gives 0, just as a missing part does, while anything
    // after the second number is ignored.
    for (const Case& c : std::vector<Case>{{1, "1_2", 102}, // the first of two rows with system 1, part 2
                                           {1, "2_1", 103},
                                           {2, "1_1", 201},
                                           {2, "1_3", 0},
                                           {1, "3", 0},
                                           {1, "1_x", 0},
                                           {1, "1_1_extra", 101}}) {
        EXPECT_EQ(culture.GetPartIdByRSP(c.role, c.systemPart), c.id) << c.role << " " << c.systemPart;
    }
    EXPECT_EQ(culture.GetPartIdByRSP(1, 1, 3), 104);
}

TEST_F(CultureTest, CountsOnlyExactZeroRequirementsInTheFirstSystem) {
    EXPECT_EQ(culture.GetPartCountUnlockFirst(1), 3) << "101, 104 and 105; 103 is in system 2";
    EXPECT_EQ(culture.GetPartCountUnlockFirst(2), 0) << "an empty requirement does not count";
    EXPECT_EQ(culture.GetPartCountUnlockFirst(7), 0);
}

TEST_F(CultureTest, GivesThePartNameOrZeroWithAWarning) {
    // The capture starts after SetUp has loaded the rows, so the one warning comes from the
    // lookups below: 102 is silent and 999 warns.
    test::LogCapture log;
    EXPECT_EQ(culture.GetPartName(102), 1102);
    EXPECT_EQ(culture.GetPartName(999), 0);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], "Tables/Culture.txt 不存在Id 999");
}

TEST(CultureCostTest, PricesTheNextLevelByTheFirstBandThatCoversIt) {
    CultureCost_TableLoader costs;
    // Cells 3 to 8 are group, first level, last level, square factor, linear factor and base
    // price. Both level bounds are inclusive. Level 9 in the first row costs 10 + 0.5 * 81 + 2 * 9
    // = 68.5.
    test::LoadText(costs, test::TableText({
                              {"a", "1", "", "7", "0", "9", "0.5", "2", "10"},
                              {"b", "2", "", "7", "5", "20", "1", "0", "100"},
                              {"overlap", "3", "", "7", "8", "12", "0", "0", "1"},
                              {"other group", "4", "", "8", "0", "20", "0.5", "1", "10"},
                          }));
    struct Case {
        int group;
        int level;
        double price;
    };
    for (const Case& c : std::vector<Case>{{7, 4, 26.0}, // 10 + (0.5 * 4 * 4 + 2 * 4)
                                           {7, 0, 10.0},
                                           {7, 9, 68.5},   // the first band still covers 9
                                           {7, 10, 200.0}, // the second band
                                           {7, 21, 0.0},   // no band: a free level
                                           {8, 3, 17.5},   // single precision, widened
                                           {9, 0, 0.0}}) {
        EXPECT_DOUBLE_EQ(costs.GetPartCost(c.group, c.level), c.price) << c.group << " at " << c.level;
    }
    // Row 2 covers levels 5 to 20 and row 3 covers 8 to 12, so both fit level 12.
    EXPECT_EQ(costs.GetCultureCost(7, 12)->Id(), 2) << "overlapping bands resolve to the earlier row";
    EXPECT_EQ(costs.GetCultureCost(7, 30), nullptr);
}

} // namespace
} // namespace brumbix
