/*
 * Tests which folders the program reads its data from. A data folder is chosen when it holds the
 * packed archive as a file; otherwise the build folders passed in are returned. The fixture builds
 * small trees in a temporary folder, and a separate test covers finding the running program.
 */
#include "app/ShippedFolders.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brumbix {
namespace {

class ShippedFoldersTest : public ::testing::Test {
protected:
    // Creates the one file that marks a tree as installed. The temporary stream closes at the end
    // of its statement, so the content is written before any search.
    void Install(const std::filesystem::path& root) {
        std::filesystem::create_directories(root / "bundle");
        std::ofstream(root / "bundle" / "bundle.assetbundle") << "packed";
    }
    test::TempFolder m_Prefix;
    const ShippedFolders m_Build{"/build/assets", "/build/assets/Atlas", "/source/content"};
};

TEST_F(ShippedFoldersTest, AnInstalledTreeBesideTheExecutableWins) {
    // Paths are compared by their text, so links in the temporary path are resolved first.
    const std::filesystem::path prefix = std::filesystem::canonical(m_Prefix.Path());
    Install(prefix / "share" / "brumbix");
    // The relative folder is taken from the executable's folder: from prefix/bin one step up, then
    // into share/brumbix.
    const ShippedFolders found = FindShippedFolders(prefix / "bin" / "brumbix", "../share/brumbix", m_Build);
    EXPECT_EQ(found.package, prefix / "share" / "brumbix");
    EXPECT_EQ(found.atlases, prefix / "share" / "brumbix" / "Atlas");
    EXPECT_EQ(found.content, prefix / "share" / "brumbix" / "content");

    // An absolute data folder is taken as it is, wherever the executable lies.
    EXPECT_EQ(FindShippedFolders("/elsewhere/brumbix", prefix / "share" / "brumbix", m_Build).package,
              prefix / "share" / "brumbix");
}

TEST_F(ShippedFoldersTest, WithoutAPackedArchiveTheBuildTreeIsRead) {
    const std::filesystem::path prefix = std::filesystem::canonical(m_Prefix.Path());
    // A data folder without the archive (a half-removed install, or the build folder's own tree).
    std::filesystem::create_directories(prefix / "share" / "brumbix" / "Atlas");
    // A directory takes the archive's name here, so a check for mere existence would wrongly
    // accept this tree.
    std::filesystem::create_directories(prefix / "share" / "brumbix" / "bundle" / "bundle.assetbundle");
    for (const std::filesystem::path& executable : {prefix / "bin" / "brumbix", std::filesystem::path()}) {
        const ShippedFolders found = FindShippedFolders(executable, "../share/brumbix", m_Build);
        EXPECT_EQ(found.package, m_Build.package) << executable;
        EXPECT_EQ(found.content, m_Build.content) << executable;
    }
}

TEST(RunningExecutableTest, IsThisTestProgram) {
    // The name is that of the test binary, so renaming the binary means changing this line.
    EXPECT_EQ(RunningExecutable().filename(), "test_app");
}

} // namespace
} // namespace brumbix
