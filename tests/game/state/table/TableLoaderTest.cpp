/*
 * Tests the shared table loader with a small probe table: how text is cut into rows, how bad rows
 * are reported, and how loading and its callbacks behave. The parsing tests hand text straight to
 * LoadTableFinish. The loading tests go through LoadTable with a text source that answers at once,
 * late, twice or after the loader is gone. Rejected rows and missed lookups do not throw to the
 * caller but show up as console lines, which LogCapture collects. The cell conversions under all
 * this are checked last.
 */
#include "framework/core/table/TableLoader.h"

#include "framework/core/table/TableCell.h"
#include "framework/core/table/TableData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// A row of two data columns, the way every game table reads its fields.
class Tab_Probe final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Probe>& tableMap) {
        // The argument is the last cell index the row must have, counted from 0. "a\t9\t\tx" ends
        // at index 3 and is rejected, while one more tab gives an empty cell 4, which reads as 0.
        row.Require(4);
        auto t = std::make_unique<Tab_Probe>();
        t->id = row.Int(1);
        t->text = row.Text(3);
        t->number = row.Int(4);
        // Copied out first, because in one call with std::move(t) the pointer might be emptied
        // before the id is read.
        const int id = t->id;
        tableMap.Add(id, std::move(t));
    }
    int id = 0;
    std::string text;
    int number = 0;
};

class Probe_TableLoader final : public TableLoader<Tab_Probe> {
public:
    std::string GetTableName() const override { return "Tables/Probe.txt"; }
    int finishes = 0;

protected:
    // Counts the end-of-parse hook, so the tests can tell that it ran exactly once, for a missing
    // file too.
    void ParseFinish() override { ++finishes; }
};

struct ParsedRow {
    int id;
    std::string text;
    int number;
    bool operator==(const ParsedRow&) const = default;
};

// Copies the rows out, since the loader that holds them ends with this call. Rejected rows reach
// the log through the console sink, not through the parameter, so the capture must exist before
// the call.
std::vector<ParsedRow> Parse(const std::string& text, test::LogCapture& log) {
    Probe_TableLoader loader;
    loader.LoadTableFinish(&text);
    std::vector<ParsedRow> rows;
    for (const Tab_Probe* row : loader.GetAll()) {
        rows.push_back({row->id, row->text, row->number});
    }
    (void)log;
    return rows;
}

// The errors field holds just the first of the two lines that each rejected row logs.
struct FormatCase {
    const char* name;
    std::string text;
    std::vector<ParsedRow> rows;
    std::vector<std::string> errors;
};

TEST(TableLoader, CutsRowsAndFieldsAsTheFormatSays) {
    // CR and LF side by side make one row end in either order, while the same character twice
    // makes two ends with an empty row between. Rows with fewer than two fields or an empty field
    // 1 are skipped without an error, which lets a header line stand in the file. A bad row costs
    // only itself: the rows after it still load.
    const std::vector<FormatCase> cases = {
        {"LF", "a\t1\t\tx\t10\nb\t2\t\ty\t20\n", {{1, "x", 10}, {2, "y", 20}}, {}},
        {"CR", "a\t1\t\tx\t10\rb\t2\t\ty\t20\r", {{1, "x", 10}, {2, "y", 20}}, {}},
        {"CR LF counts once", "a\t1\t\tx\t10\r\nb\t2\t\ty\t20\r\n", {{1, "x", 10}, {2, "y", 20}}, {}},
        {"LF CR counts once", "a\t1\t\tx\t10\n\rb\t2\t\ty\t20\n\r", {{1, "x", 10}, {2, "y", 20}}, {}},
        {"two CRs leave a skipped empty row",
         "a\t1\t\tx\t10\r\rb\t2\t\ty\t20",
         {{1, "x", 10}, {2, "y", 20}},
         {}},
        {"two CR LF pairs leave a skipped empty row",
         "a\t1\t\tx\t10\r\n\r\nb\t2\t\ty\t20",
         {{1, "x", 10}, {2, "y", 20}},
         {}},
        {"last row without a row end", "a\t1\t\tx\t10\nb\t2\t\ty\t20", {{1, "x", 10}, {2, "y", 20}}, {}},
        {"the text after the last tab of the last row", "a\t3\t\tz\t", {{3, "z", 0}}, {}},
        {"fields are not trimmed and quotes are plain", "a\t4\t\t \"q\" \t5\n", {{4, " \"q\" ", 5}}, {}},
        {"extra fields are ignored", "a\t5\t\tx\t1\tmore\tfields\n", {{5, "x", 1}}, {}},
        {"a row with one field is skipped silently", "lonely\na\t6\t\tx\t1\n", {{6, "x", 1}}, {}},
        {"an empty field 1 is skipped silently",
         "#header\t\t\tText\tNumber\na\t7\t\tx\t1\n",
         {{7, "x", 1}},
         {}},
        {"an id that is not a number is rejected",
         "a\tseven\t\tx\t1\na\t8\t\ty\t2\n",
         {{8, "y", 2}},
         {"Tables/Probe.txt seven解析错误"}},
        {"a short row is rejected",
         "a\t9\t\tx\na\t10\t\ty\t2\n",
         {{10, "y", 2}},
         {"Tables/Probe.txt 9解析错误"}},
        {"a number column that holds text is rejected",
         "a\t11\t\tx\tmany\n",
         {},
         {"Tables/Probe.txt 11解析错误"}},
        {"the first row of a duplicate id stays",
         "a\t5\t\tfirst\t1\nb\t5\t\tsecond\t2\n",
         {{5, "first", 1}},
         {"Tables/Probe.txt 5解析错误"}},
        {"an empty text gives an empty table", "", {}, {}},
    };
    for (const FormatCase& c : cases) {
        // A new capture for each case keeps the errors of one case out of the next.
        test::LogCapture log;
        const std::vector<ParsedRow> rows = Parse(c.text, log);
        EXPECT_EQ(rows, c.rows) << c.name;
        const std::vector<std::string> errors = log.Errors();
        std::vector<std::string> headlines;
        // Steps by two to take the headlines at 0, 2 and so on. The size check below catches a row
        // that logged more or fewer lines.
        for (std::size_t i = 0; i < errors.size(); i += 2) {
            headlines.push_back(errors[i]);
        }
        EXPECT_EQ(headlines, c.errors) << c.name;
        EXPECT_EQ(errors.size(), c.errors.size() * 2) << c.name << ": each rejected row logs two lines";
    }
}

TEST(TableLoader, ARejectedRowNamesItsColumnInTheSecondLine) {
    test::LogCapture log;
    Parse("a\t12\t\tx\tmany\n", log);
    ASSERT_EQ(log.Errors().size(), 2u);
    // Columns count from 0, so "many", the fifth field, is column 4.
    EXPECT_NE(log.Errors()[1].find("column 4 \"many\" is not a 32-bit integer"), std::string::npos)
        << log.Errors()[1];
    EXPECT_NE(log.Errors()[1].find("Tables/Probe.txt row 12"), std::string::npos) << log.Errors()[1];
}

TEST(TableLoader, LookupOfAMissingIdWarnsAndGivesNone) {
    test::LogCapture log;
    Probe_TableLoader loader;
    const std::string text = "a\t1\t\tx\t10\n";
    loader.LoadTableFinish(&text);
    EXPECT_NE(loader.Item(1), nullptr);
    EXPECT_EQ(loader.Item(7), nullptr);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], "Tables/Probe.txt 不存在Id 7");
}

TEST(TableLoader, LoadsOnceAndRunsEveryCallback) {
    test::LogCapture log;
    Probe_TableLoader loader;
    int requests = 0;
    TableTextDone pending;
    // The source keeps the answer instead of giving it, so the test decides when the text arrives
    // and can act while the load is open.
    loader.SetTextSource([&](const std::string& path, const TableTextDone& done) {
        EXPECT_EQ(path, "Tables/Probe.txt");
        ++requests;
        pending = done;
    });
    int first = 0;
    int second = 0;
    loader.LoadTable([&] { ++first; });
    // A second call while the text is on its way replaces the callback and asks for nothing more.
    loader.LoadTable([&] { ++second; });
    EXPECT_EQ(requests, 1);
    const std::string text = "a\t1\t\tx\t10\n";
    pending(&text);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_EQ(loader.finishes, 1);
    // A late second answer changes nothing.
    pending(&text);
    EXPECT_EQ(loader.GetCount(), 1u);
    // Parsing the text again into the filled table would report id 1 as a duplicate, so the empty
    // log shows that the late answer was not parsed.
    EXPECT_TRUE(log.Errors().empty());
    int third = 0;
    loader.LoadTable([&] { ++third; });
    EXPECT_EQ(third, 1) << "a loaded table calls back at once";
    EXPECT_EQ(requests, 1);
}

TEST(TableLoader, AMissingFileGivesAnEmptyLoadedTable) {
    Probe_TableLoader loader;
    // A null text is how a source says that it has no file. The load still completes, so code that
    // waits for the callback does not hang.
    loader.SetTextSource([](const std::string&, const TableTextDone& done) { done(nullptr); });
    int calls = 0;
    loader.LoadTable([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_EQ(loader.GetCount(), 0u);
    EXPECT_EQ(loader.finishes, 1);
    loader.Clear();
    EXPECT_FALSE(loader.IsLoaded());
}

TEST(TableLoader, AnAnswerAfterTheLoaderIsGoneIsDropped) {
    TableTextDone pending;
    {
        // The inner scope destroys the loader while its request is open. There is nothing to
        // compare afterwards: the test passes if the answer does not touch the dead loader.
        Probe_TableLoader loader;
        loader.SetTextSource([&](const std::string&, const TableTextDone& done) { pending = done; });
        loader.LoadTable({});
    }
    const std::string text = "a\t1\t\tx\t10\n";
    pending(&text);
}

TEST(TableLoader, GetFiledTakesTheTextBetweenTwoPositions) {
    // The start is included and the end is not: 1 to 4 takes the characters at 1, 2 and 3. An end
    // before the start gives an empty text.
    EXPECT_EQ(TableLoaderBase::GetFiled("abcdef", 1, 4), "bcd");
    EXPECT_EQ(TableLoaderBase::GetFiled("abcdef", 4, 4), "");
    EXPECT_EQ(TableLoaderBase::GetFiled("abcdef", 5, 2), "");
}

TEST(TableCell, GivesNoValueWhereTheTextConversionFails) {
    // The results are optionals, and one without a value does not equal 0, so an empty field (0)
    // and a bad one (no value) stay distinct.
    EXPECT_EQ(TableCell::ToInt32(""), 0) << "an empty field reads as 0";
    EXPECT_EQ(TableCell::ToInt32(" 42 "), 42);
    EXPECT_EQ(TableCell::ToInt32("word"), std::nullopt);
    // One more than the largest 32-bit value, 2147483647; it fails and does not wrap round.
    EXPECT_EQ(TableCell::ToInt32("2147483648"), std::nullopt) << "out of range";
    EXPECT_EQ(TableCell::ToUInt64("-1"), std::nullopt);
    EXPECT_EQ(TableCell::ToSingle("1,000.5"), 1000.5f);
    EXPECT_EQ(TableCell::ToBoolean("yes"), std::nullopt);
    EXPECT_EQ(TableCell::ToBoolean(""), false);
}

} // namespace
} // namespace brumbix
