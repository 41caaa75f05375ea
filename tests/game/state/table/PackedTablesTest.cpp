/*
 * Packs the real content folder into archives and loads the tables from them, once with the
 * package whole and once with an archive deleted. Both tests keep the same order: pack into
 * m_Package, choose the mode, start the resources, then ask for the tables and pump until 18
 * callbacks have come, one for each table. BRUMBIX_SOURCE_DIR must name the source tree, or the
 * tests stop at their first assertion.
 */
#include "framework/core/table/TableManager.h"
#include "framework/services/ResourceTestFixture.h"
#include "framework/services/resource/BundleResourceManager.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"

#include <cstdlib>

namespace brumbix {
namespace {

using PackedTablesTest = test::ResourceTestFixture;

// The way the game ships: the tables of content/ packed into archives and read from the package.
TEST_F(PackedTablesTest, TheShippedTablesLoadFromThePackedArchives) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const host::PackResult packed =
        host::PackContent(PackOptionsFor(std::filesystem::path(source) / "content", m_Package));
    ASSERT_TRUE(packed) << packed.error().front();
    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    int calls = 0;
    GameEntry::Table().LoadAllTables([&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 18; })) << calls;
    EXPECT_EQ(GameEntry::Table().Define().GetInt(1), 1);
    GameEntry::Localization().SetLanguageType(LanguageType::French);
    EXPECT_EQ(GameEntry::Table().Language().GetString(403001), "Annuler");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

// A table whose archive is missing ends its load and keeps no archive, as a table that loads does.
TEST_F(PackedTablesTest, ATableThatFailsGivesItsArchiveBack) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(host::PackContent(PackOptionsFor(std::filesystem::path(source) / "content", m_Package)));
    // Deleted after packing and before loading. The callback count must still reach 18, because a
    // failed table calls back too.
    std::filesystem::remove(m_Package / "bundle/tables/define.assetbundle");
    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    int calls = 0;
    GameEntry::Table().LoadAllTables([&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 18; })) << calls;
    EXPECT_TRUE(Logged(m_Log.Errors(), "tables/define.assetbundle"));
    Frame();
    const auto* archives = dynamic_cast<const BundleResourceManager*>(GameEntry::Resource().AssetLoader());
    ASSERT_NE(archives, nullptr);
    for (const char* table : {"Tables/Define.txt", "Tables/Role.txt"}) {
        EXPECT_FALSE(archives->Assets().ContainsKey(table)) << table;
    }
    for (const char* archive : {"tables/define.assetbundle", "tables/role.assetbundle"}) {
        const BundleInfo* info = archives->Bundles().GetBundleInfo(archive);
        // Either state counts as given back: no entry for the archive, or an entry with no
        // references left.
        EXPECT_TRUE(info == nullptr || info->RefCount == 0) << archive;
    }
}

} // namespace
} // namespace brumbix
