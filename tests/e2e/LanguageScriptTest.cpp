#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

constexpr const char* kLanguageKey = "Brumbix.Virure.Language";
constexpr const char* kShopLabel = "UIMainWindow/LeftColumn/StoreBtn/StoreBtnLabel";
constexpr const char* kSettingsTitle = "UISetWindow/Panel/Title";
constexpr int kShopText = 900711;
constexpr int kSettingsText = 900703;

// The language rows of the list in their order on screen, by value.
constexpr int kRows[] = {1, 6, 0, 3, 4, 11, 8, 5, 2, 7, 9, 10};
// The rows below these are under the fold until the list is dragged up.
constexpr int kShownWithoutScrolling = 7;

// One text of the shipped Language table in a language: its columns run zh-Hans, en, then the others
// by value.
std::string Shipped(int id, int language) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") /
                       "content/Tables/Language.txt");
    std::string line;
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) {
            fields.push_back(field);
        }
        if (fields.size() >= 15 && fields[1] == std::to_string(id)) {
            const std::size_t column = language == 0   ? 4
                                       : language == 1 ? 3
                                                       : 3 + static_cast<std::size_t>(language);
            return fields[column];
        }
    }
    return "<missing>";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

Outcome Play(const TempFolder& data, const TempFolder& output, const std::string& name,
             const std::string& script) {
    const auto file = output.Path() / name;
    std::ofstream(file, std::ios::binary) << script;
    return RunGame({"--headless", "--data-dir", data.Path().string(), "--script", file.string()},
                   output.Path());
}

// From a fresh save: the settings' language list switches the game to each of its languages in turn,
// and every time a label of the main window and the settings' title are in that language at once; the
// next start comes up in the last one.
TEST(LanguageScriptTest, EachLanguageOfTheListRelabelsTheGameAndTheLastOneIsKept) {
    TempFolder data;
    TempFolder output;
    std::string script = "wait 4\n"
                         "tap SetBtn\n"
                         "wait 0.5\n"
                         "tap UISetWindow/Panel/LanguageRow/LanguageBtn\n"
                         "wait 0.5\n";
    int index = 0;
    for (const int language : kRows) {
        if (index++ == kShownWithoutScrolling) {
            script += "drag UILanguageWindow/Panel/Sv 0 -900 0.4\nwait 1\n";
        }
        const std::string row = "UILanguageWindow/Panel/Sv/Viewport/Content/Row" + std::to_string(language);
        script += "tap " + row +
                  "\n"
                  "wait 0.2\n"
                  "expect " +
                  std::string(kShopLabel) + " " + Quoted(Shipped(kShopText, language)) +
                  "\n"
                  "expect " +
                  std::string(kSettingsTitle) + " " + Quoted(Shipped(kSettingsText, language)) + "\n";
    }
    const Outcome run = Play(data, output, "switch.txt", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int last = kRows[std::size(kRows) - 1];
    EXPECT_EQ(ReadStore(data.Path() / "Preferences.sqlite")[kLanguageKey], std::to_string(last));

    const Outcome again =
        Play(data, output, "restart.txt",
             "wait 4\n"
             "expect " +
                 std::string(kShopLabel) + " " + Quoted(Shipped(kShopText, last)) +
                 "\n"
                 "tap SetBtn\n"
                 "wait 0.5\n"
                 "expect " +
                 std::string(kSettingsTitle) + " " + Quoted(Shipped(kSettingsText, last)) + "\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(ReadStore(data.Path() / "Preferences.sqlite")[kLanguageKey], std::to_string(last))
        << "opening the settings does not switch the language";
}

} // namespace
} // namespace brumbix::test
