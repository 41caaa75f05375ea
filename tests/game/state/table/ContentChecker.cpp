/*
 * Turns the log output of a table load into problems of the area "Load", and hands loaded tables
 * to Checker for the content rules.
 */
#include "ContentChecker.h"

#include "ContentCheck.h"
#include "framework/core/table/TableTextSource.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace brumbix::test {

ContentProblems LoadContent(TableManager& tables, const std::filesystem::path& contentFolder) {
    ContentProblems problems;
    // Must exist before the load starts, since the problems are read from what it captures.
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
            // Cuts the seven characters of "Tables/" and the tail: "Tables/Culture.txt 1105" plus
            // the tail becomes "Culture.txt id 1105".
            const std::string where = line.substr(7, line.size() - 7 - tail.size());
            const std::size_t space = where.find(' ');
            // Only the first line of the reason is kept; without a following line it stays empty.
            const std::string why =
                i + 1 < lines.size() ? lines[i + 1].substr(0, lines[i + 1].find('\n')) : "";
            problems["Load"].push_back(where.substr(0, space) + " id " + where.substr(space + 1) +
                                       ": the row can not be read: " + why);
            // Skips the reason line, which would otherwise be listed again as a problem of its
            // own.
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
    return content::Checker(tables).Run();
}

} // namespace brumbix::test
