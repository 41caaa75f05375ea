#include "framework/core/table/TableManager.h"
#include "framework/services/ResourceTestFixture.h"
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
    ASSERT_TRUE(packed.errors.empty()) << packed.errors.front();
    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    int calls = 0;
    GameEntry::Table().LoadAllTables([&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 18; })) << calls;
    EXPECT_EQ(GameEntry::Table().Define().GetInt(1), 1);
    GameEntry::Localization().SetLanguageType(LanguageType::French);
    EXPECT_EQ(GameEntry::Table().Language().GetString(403001), "Annuler");
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

} // namespace
} // namespace brumbix
