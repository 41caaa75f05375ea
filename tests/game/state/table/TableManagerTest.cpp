/*
 * Tests the manager that owns the set of table loaders: their fixed order, the load of all tables,
 * and the sources their text can come from. The fixture supplies the manager through GameEntry,
 * and a test sets a text source before it calls LoadAllTables. A source of the test's own and a
 * folder source answer during that call, while the asset module needs frames to run. In each case
 * the callback comes 18 times, once for each table, and not once for the whole set.
 */
#include "framework/core/table/TableManager.h"

#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace brumbix {
namespace {

using TableManagerTest = test::FrameworkFixture;

TEST_F(TableManagerTest, MakesTheEighteenLoadersInLoadOrder) {
    TableManager& tables = GameEntry::Table();
    EXPECT_EQ(tables.GetTableCount(), 18);
    // The index of a loader is its place in this list, so a table added in the middle moves the
    // ones behind it. The loop runs to kTableCount, not to the length of this array, so the two
    // must grow together.
    const char* paths[] = {"Tables/Culture.txt",  "Tables/CultureCost.txt", "Tables/Define.txt",
                           "Tables/Guide.txt",    "Tables/Information.txt", "Tables/Item.txt",
                           "Tables/Language.txt", "Tables/MobileType.txt",  "Tables/Package.txt",
                           "Tables/Remould.txt",  "Tables/Reward.txt",      "Tables/Role.txt",
                           "Tables/Shop.txt",     "Tables/Skill.txt",       "Tables/SkillEffect.txt",
                           "Tables/Sound.txt",    "Tables/Task.txt",        "Tables/Turntable.txt"};
    for (std::size_t i = 0; i < TableManager::kTableCount; ++i) {
        // An assertion, because the next line dereferences the loader.
        ASSERT_NE(tables.Loader(i), nullptr) << TableManager::LoaderNames()[i];
        EXPECT_EQ(tables.Loader(i)->GetTableName(), paths[i]);
    }
    EXPECT_EQ(&tables.Item(), tables.Loader(5));
    EXPECT_EQ(tables.Loader(18), nullptr);
}

TEST_F(TableManagerTest, LoadAllTablesCallsBackOncePerTable) {
    test::LogCapture log;
    TableManager& tables = GameEntry::Table();
    std::map<std::string, int> asked;
    tables.SetTextSource([&](const std::string& path, const TableTextDone& done) {
        ++asked[path];
        // This text lives just for the current call, so a loader has to read it before done
        // returns. The other 17 tables get an empty text, which loads as an empty table without an
        // error.
        const std::string text = path == "Tables/Item.txt" ? "coins\t1\t\t370001\tCommon.icon_coin\n" : "";
        done(&text);
    });
    int calls = 0;
    tables.LoadAllTables([&] { ++calls; });
    EXPECT_EQ(calls, 18);
    EXPECT_EQ(asked.size(), 18u);
    ASSERT_NE(tables.Item().Item(1), nullptr);
    EXPECT_EQ(tables.Item().Item(1)->Icon(), "Common.icon_coin");
    // Loaded tables answer at once and are never read again.
    tables.LoadAllTables([&] { ++calls; });
    EXPECT_EQ(calls, 36);
    // The second round added 18 callbacks but no requests, so each path still stands at 1.
    for (const auto& [path, count] : asked) {
        EXPECT_EQ(count, 1) << path;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TableManagerTest, TheFolderSourceReadsTablesFromAFolder) {
    test::LogCapture log;
    std::filesystem::create_directories(m_Folder.Path() / "content" / "Tables");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load begins.
    std::ofstream(m_Folder.Path() / "content" / "Tables" / "Item.txt")
        << "coins\t1\t\t370001\tCommon.icon_coin\r\n";
    TableManager& tables = GameEntry::Table();
    // The folder is the parent of Tables, because the table paths already begin with "Tables/".
    tables.SetTextSource(FolderTextSource(m_Folder.Path() / "content"));
    int calls = 0;
    tables.LoadAllTables([&] { ++calls; });
    EXPECT_EQ(calls, 18) << "missing files still finish their tables";
    EXPECT_EQ(tables.Item().GetCount(), 1u);
    EXPECT_EQ(tables.Define().GetCount(), 0u);
    // Of the 18 files just Item.txt exists, which leaves 17 to warn about.
    EXPECT_EQ(log.Warnings().size(), 17u) << "one line for each file that could not be read";
}

TEST_F(TableManagerTest, ByDefaultTheTablesComeThroughTheAssetModule) {
    test::LogCapture log;
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // The built-in resources: content/ read in place.
    GameEntry::Localization().SetResourceMode(EResourceMode::Resources);
    // The content folder is set before Initialize, and the load is asked for after it.
    GameEntry::Resource().SetContentFolder(std::filesystem::path(source) / "content");
    GameEntry::Resource().Initialize(EResourceMode::Resources);
    int calls = 0;
    GameEntry::Table().LoadAllTables([&] { ++calls; });
    // The tables arrive over several frames. The limit of 200 makes a load that never ends fail
    // the count below and not hang the test.
    for (int frame = 0; frame < 200 && calls < 18; ++frame) {
        Frame();
    }
    EXPECT_EQ(calls, 18);
    EXPECT_GT(GameEntry::Table().Language().GetCount(), 100u);
    // The language is chosen after the load, so the lookup must follow the current language and
    // not the one at load time.
    GameEntry::Localization().SetLanguageType(LanguageType::German);
    EXPECT_EQ(GameEntry::Table().Language().GetString(403001), "Abbrechen");
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors().front());
}

} // namespace
} // namespace brumbix
