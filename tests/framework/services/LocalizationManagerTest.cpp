/*
 * Asset paths are turned into loader paths and then into full file paths, depending on resource
 * mode, language and two lists. The localization list tells which assets have a version per
 * language, and the asset list maps an asset to its archive. Tests fill both lists from JSON text
 * or load them through the archives, and check that unusable text or a missing archive leaves the
 * earlier content in place. Language, mode, font and tip texts can also come from an object on the
 * game's side, played here by a small fake.
 */
#include "framework/services/ResourceTestFixture.h"

namespace brumbix {
namespace {

class LocalizationManagerTest : public test::ResourceTestFixture {
protected:
    LocalizationManager& Paths() { return GameEntry::Localization(); }

    // The title is localized, but an archive is listed for its French version alone, so French and
    // English take different routes to a path.
    void UseLists() {
        Paths().LocalizationList().ParseText(R"(["UI/Title.png"])");
        Paths().AssetList().ParseText(
            R"([{"AssetPath": "Localization/French/UI/Title.png", "BundlePath": "ui/title_fr"},
                {"AssetPath": "Prefab/UI/Main/UIMainWindow.prefab", "BundlePath": "Prefab/UI"}])");
    }
};

struct PathCase {
    EResourceMode mode;
    LanguageType language;
    const char* path;
    const char* loaderPath;
};

TEST_F(LocalizationManagerTest, LoaderPathsFollowTheModeTheLanguageAndTheLists) {
    UseLists();
    // French title: the localization list turns it into Localization/French/UI/Title.png, which
    // the asset list maps to ui/title_fr. The English version has no entry, so its own path is
    // used, lower-cased and with .assetbundle in place of the extension.
    const std::vector<PathCase> cases = {
        {EResourceMode::StreamingAssets, LanguageType::French, "UI/Title.png", "ui/title_fr.assetbundle"},
        {EResourceMode::StreamingAssets, LanguageType::English, "UI/Title.png",
         "localization/english/ui/title.assetbundle"},
        {EResourceMode::AssetBundle, LanguageType::French, "Atlas/Main.spriteatlas",
         "atlas/main.assetbundle"},
        {EResourceMode::StreamingAssets, LanguageType::French, "Prefab/UI/Main/UIMainWindow.prefab",
         "prefab/ui.assetbundle"},
        {EResourceMode::StreamingAssets, LanguageType::French, "Effect/Star", "effect/star.assetbundle"},
        {EResourceMode::Editor, LanguageType::French, "Atlas/Main.spriteatlas",
         "assets/bundledata/atlas/main.spriteatlas"},
        {EResourceMode::Editor, LanguageType::French, "UI/Title.png",
         "assets/res/localization/french/ui/title.png"},
        {EResourceMode::Resources, LanguageType::French, "UI/Title.png", "ui/title.png"},
    };
    // Archive modes add .assetbundle, also to a path without extension. Editor mode keeps the
    // extension and looks for localized files under another root than the rest. Resources mode
    // adds no language folder, even for the listed title.
    for (const PathCase& c : cases) {
        Paths().SetResourceMode(c.mode);
        Paths().SetLanguageType(c.language);
        EXPECT_EQ(Paths().GetAssetPath(c.path), c.loaderPath) << c.path;
    }
}

TEST_F(LocalizationManagerTest, ArchiveFilesComeFromThePackageUnlessDownloaded) {
    const std::string package = (m_Package / "bundle/atlas/main.assetbundle").generic_string();
    const auto downloaded = m_Folder.Path() / "data/Bundle/atlas/main.assetbundle";
    Paths().SetResourceMode(EResourceMode::AssetBundle);
    EXPECT_EQ(Paths().GetAssetFullPath("atlas/main.assetbundle"), package);
    // The disk is checked on each call, so a file written between two calls changes the answer.
    // The StreamingAssets mode below goes back to the package although the download is still
    // there.
    test::WriteFileText(downloaded, "newer");
    EXPECT_EQ(Paths().GetAssetFullPath("atlas/main.assetbundle"), downloaded.generic_string());
    Paths().SetResourceMode(EResourceMode::StreamingAssets);
    EXPECT_EQ(Paths().GetAssetFullPath("atlas/main.assetbundle"), package);
    Paths().SetResourceMode(EResourceMode::Resources);
    // Resources mode uses no archive files, so the name passes through unchanged.
    EXPECT_EQ(Paths().GetAssetFullPath("atlas/main.assetbundle"), "atlas/main.assetbundle");
}

TEST_F(LocalizationManagerTest, ArchiveNamesThatCouldLeaveTheFoldersAreRefused) {
    Paths().SetResourceMode(EResourceMode::StreamingAssets);
    // Two dots are refused wherever they stand, even in "..hidden", which is an ordinary file
    // name; so are a leading slash and a backslash.
    for (const char* name :
         {"../../etc/passwd", "/etc/passwd", "a\\b.assetbundle", "ui/..hidden.assetbundle"}) {
        // Cleared in each pass, so every name has to raise its own error.
        m_Log.Clear();
        EXPECT_EQ(Paths().GetAssetFullPath(name), "") << name;
        EXPECT_TRUE(Logged(m_Log.Errors(), "is refused")) << name;
    }
}

TEST_F(LocalizationManagerTest, BadListsKeepWhatWasThere) {
    UseLists();
    Paths().SetResourceMode(EResourceMode::StreamingAssets);
    Paths().SetLanguageType(LanguageType::French);
    for (const char* text : {"", "null", "[]", "{not json", R"({"AssetPath": "x"})"}) {
        Paths().AssetList().ParseText(text);
        Paths().LocalizationList().ParseText(text);
    }
    // Shows that both lists survived: without the localization list the French folder would not be
    // added, and without the asset list the path would be
    // localization/french/ui/title.assetbundle.
    EXPECT_EQ(Paths().GetAssetPath("UI/Title.png"), "ui/title_fr.assetbundle");
    EXPECT_EQ(m_Log.Errors().size(), 4u); // the two unreadable texts, for each list
    // One entry of the wrong type spoils the text, so the earlier list stays although "a" is a
    // valid entry.
    Paths().LocalizationList().ParseText(R"(["a", 3])");
    EXPECT_TRUE(Paths().LocalizationList().Contains("UI/Title.png"));

    Paths().AssetList().ParseText(
        R"([{"AssetPath": "A.txt", "BundlePath": "one"}, {"AssetPath": "A.txt", "BundlePath": "two"}])");
    // For a path listed twice the first entry wins and the second is reported.
    EXPECT_EQ(Paths().AssetList().GetBundlePath("A.txt"), "one");
    EXPECT_TRUE(Logged(m_Log.Warnings(), "'A.txt' is listed twice"));
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageChangesLaterPaths) {
    UseLists();
    Paths().SetResourceMode(EResourceMode::StreamingAssets);
    Paths().SetLanguageType(LanguageType::English);
    const std::string before = Paths().GetAssetPath("UI/Title.png");
    Paths().SetLanguageType(LanguageType::French);
    // The path is worked out anew for the current language, so an earlier English result must not
    // be reused for French.
    EXPECT_NE(Paths().GetAssetPath("UI/Title.png"), before);
}

class FakeSide final : public ILocalizationManager {
public:
    LanguageType GetLanguage() override { return LanguageType::German; }
    EResourceMode GetResourceMode() override { return EResourceMode::Resources; }
    // Has German text alone: two good lines and a last one without a tab, to show that a bad line
    // does not spoil the others.
    std::optional<std::string> GetText(LanguageType language) override {
        return language == LanguageType::German ? std::optional<std::string>("a\tErste\nb\tZweite\nkaputt")
                                                : std::nullopt;
    }
    std::shared_ptr<host::FontAsset> GetFont(LanguageType) override { return font; }
    std::shared_ptr<host::FontAsset> font = std::make_shared<host::FontAsset>("Latin", "DejaVu Sans", "");
};

TEST_F(LocalizationManagerTest, TakesLanguageModeFontAndTipsFromTheGameSide) {
    // Handed over as a plain pointer, so it has to outlive the manager's use of it.
    FakeSide side;
    EXPECT_EQ(Paths().GetFont(), nullptr);
    Paths().Initialize(&side);
    EXPECT_EQ(Paths().Language(), LanguageType::German);
    EXPECT_EQ(Paths().ResourceMode(), EResourceMode::Resources);
    EXPECT_EQ(Paths().GetFont(), side.font);

    Paths().ParseTipText();
    // Tips are found by line position, not by the key before the tab: the first line belongs to
    // CheckingResVersion and the second to RetrievingFileList, whatever "a" and "b" say.
    EXPECT_EQ(Paths().GetTipById(TextId::CheckingResVersion), "Erste");
    EXPECT_EQ(Paths().GetTipById(TextId::RetrievingFileList), "Zweite");
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{"update tip error: row data format error"});
    EXPECT_EQ(Paths().GetTipById(TextId::Okay), "");
    EXPECT_TRUE(Logged(m_Log.Warnings(), "Text for id 'Okay' not found in UpdateTips."));
}

TEST_F(LocalizationManagerTest, TipTableCountsEveryLineIncludingBadOnes) {
    UpdateTipsConfig tips;
    tips.ParseTable("key\tfirst\nno fields");
    EXPECT_EQ(tips.GetTipById(TextId::CheckingResVersion), "first");
    // Counts the parsed entries: of two lines the one without a tab gives an error and no entry.
    EXPECT_EQ(tips.Count(), 1u);
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

TEST_F(LocalizationManagerTest, ListLoadsCallBackLoadedOrNot) {
    int calls = 0;
    Paths().SetResourceMode(EResourceMode::Editor);
    Paths().LoadAssetList([&] { ++calls; });
    EXPECT_EQ(calls, 1); // at once in the development mode
    // A null callback is allowed and must not be called.
    Paths().LoadAssetList(nullptr);

    // Mode 2 with an empty package: both lists are missing, and both still call back.
    UseMode(EResourceMode::StreamingAssets);
    // Filled by hand before the loads, so the last check can tell that a failed load leaves the
    // lists alone.
    UseLists();
    Paths().LoadAssetList([&] { ++calls; });
    Paths().LoadLocalization([&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 3; }));
    Paths().SetLanguageType(LanguageType::French);
    EXPECT_EQ(Paths().GetAssetPath("UI/Title.png"), "ui/title_fr.assetbundle");
}

TEST_F(LocalizationManagerTest, PackedListsArriveThroughTheArchives) {
    WriteSampleContent();
    // Content must be written before packing, and packed before the resources start, since the
    // lists are read from the finished archives.
    ASSERT_TRUE(Pack().ok());
    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    EXPECT_TRUE(Paths().LocalizationList().Contains("Text/Title.txt"));
    EXPECT_EQ(Paths().AssetList().GetBundlePath("Prefab/UI/Common/UIToastWindow.prefab"), "prefab/ui");
    // The message after << is evaluated just on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

} // namespace
} // namespace brumbix
