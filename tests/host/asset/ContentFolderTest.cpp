/*
 * Checks how ContentFolder finds files by lower-case path or stem and loads them as assets. A
 * fixture writes one small tree of files, and each test then builds its own ContentFolder over it,
 * looks entries up and in two cases passes an entry on to Load.
 */
#include "host/asset/ContentFolder.h"

#include "host/asset/AssetTestBytes.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/asset/TextAsset.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace brumbix::host {
namespace {

class ContentFolderTest : public ::testing::Test {
protected:
    // Of the five files three count as assets: the JSON, the atlas and its PNG. The atlas and the
    // PNG share the stem "atlas/main", so that a lookup by stem has to choose by kind.
    void SetUp() override {
        const auto& root = m_Folder.Path();
        test::WriteFileText(root / "Config/Game.json", "{}");
        test::WriteFileText(root / "Atlas/Main.spriteatlas",
                            R"({"texture": "Main.png", "sprites": {"a": {"x": 0, "y": 0, "w": 1, "h": 1}}})");
        test::WriteFileBytes(root / "Atlas/Main.png", test::MakePng(2, 2, 0xFFFFFFFFu, 0xFFFFFFFFu));
        test::WriteFileText(root / ".hidden/Secret.txt", "x");
        test::WriteFileText(root / "Notes/readme.md", "x");
    }

    // GoogleTest makes a new fixture object for each test, so a file removed in one test is there
    // again in the next.
    test::TempFolder m_Folder;
};

TEST_F(ContentFolderTest, FindsFilesInLowerCaseWithOrWithoutExtension) {
    ContentFolder content(m_Folder.Path());
    const auto* byPath = content.FindByPath("config/game.json");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->relativePath, "Config/Game.json");
    EXPECT_EQ(content.FindByStem("config/game", AssetKind::Text), byPath);
    // The key is not lowered by the lookup: the file's own spelling finds nothing, although
    // relativePath keeps that spelling.
    EXPECT_EQ(content.FindByPath("Config/Game.json"), nullptr);
    EXPECT_EQ(content.FindByStem("config/game", AssetKind::Texture), nullptr);
    EXPECT_EQ(content.Count(), 3u); // hidden and unknown files are not assets
}

TEST_F(ContentFolderTest, AnyKindPrefersTheAtlasOverItsImage) {
    ContentFolder content(m_Folder.Path());
    EXPECT_EQ(content.FindByStem("atlas/main", AssetKind::Any)->kind, AssetKind::SpriteAtlas);
    EXPECT_EQ(content.FindByStem("atlas/main", AssetKind::Texture)->kind, AssetKind::Texture);
    AssetResult atlas = content.Load(*content.FindByStem("atlas/main", AssetKind::Any));
    ASSERT_NE(LoadedAs<SpriteAtlasAsset>(atlas), nullptr) << atlas.error();
    // The name comes from the file name with its capitals and without the extension, not from the
    // lower-case key used to find it.
    EXPECT_EQ(atlas.value()->Name(), "Main");
}

TEST_F(ContentFolderTest, AnAtlasWithoutItsImageDoesNotLoad) {
    // Removed before the ContentFolder is made. The atlas entry is still found, and the absent
    // image shows only when the atlas is loaded.
    std::filesystem::remove(m_Folder.Path() / "Atlas/Main.png");
    ContentFolder content(m_Folder.Path());
    AssetResult atlas = content.Load(*content.FindByPath("atlas/main.spriteatlas"));
    EXPECT_FALSE(atlas);
    EXPECT_NE(atlas.error().find("no file"), std::string::npos) << atlas.error();
}

} // namespace
} // namespace brumbix::host
