/*
 * Packs small content trees with the host's packer and checks both what reaches the disk and what
 * is turned away. The first two tests pack the fixture's sample content into m_Package and read
 * the result back: archives go through the cipher and the archive reader in memory, while the JSON
 * lists are read as they lie. The last test gives each faulty tree its own content and output
 * folder and expects an error line and no bundle folder.
 */
#include "framework/services/ResourceTestFixture.h"
#include "host/asset/Archive.h"
#include "host/asset/ArchiveManifest.h"

#include <nlohmann/json.hpp>

namespace brumbix {
namespace {

using PackTest = test::ResourceTestFixture;

nlohmann::json ReadJson(const std::filesystem::path& file) {
    const auto bytes = test::ReadFileBytes(file);
    return nlohmann::json::parse(bytes.begin(), bytes.end());
}

// Undoes the fixture's encipher step by making the same DataCipher call again, so the length
// argument has to stay equal to the one in PackOptionsFor. An archive that does not open records a
// test failure and gives null.
std::unique_ptr<host::Archive> OpenPacked(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = test::ReadFileBytes(file);
    DataCipher::Apply(bytes, DataCipher::QuickEncryptLength);
    auto archive = host::Archive::Open(std::move(bytes));
    EXPECT_TRUE(archive) << file << ": " << archive.error();
    return archive ? std::move(archive).value() : nullptr;
}

TEST_F(PackTest, WritesEncipheredArchivesTheManifestAndBothLists) {
    WriteSampleContent();
    const host::PackResult result = Pack();
    // A failed pack carries a list of error lines; front() on an empty list is undefined, hence
    // the check before it.
    ASSERT_TRUE(result) << (result.error().empty() ? "" : result.error().front());
    const auto bundle = m_Package / "bundle";

    // Enciphered on disk, plain once deciphered; the atlas carries its image.
    const auto raw = test::ReadFileBytes(bundle / "atlas/icons.assetbundle");
    // Must stop the test when it fails, because the next line reads four bytes from the start of
    // the buffer.
    ASSERT_GE(raw.size(), 4u);
    EXPECT_NE(std::string(raw.begin(), raw.begin() + 4), "BXAR");
    auto atlas = OpenPacked(bundle / "atlas/icons.assetbundle");
    ASSERT_EQ(atlas->Entries().size(), 1u);
    EXPECT_EQ(atlas->Entries()[0].name, "Icons");
    EXPECT_EQ(atlas->Entries()[0].kind, host::AssetKind::SpriteAtlas);
    // The sample's archives.json groups the folder Prefab/UI under one name, so the window prefabs
    // in Main and Common end up as two entries of one archive. A file under no rule gets an
    // archive named after its own path, such as sound/beep.
    EXPECT_EQ(OpenPacked(bundle / "prefab/ui.assetbundle")->Entries().size(), 2u);

    auto manifestArchive = OpenPacked(bundle / "bundle.assetbundle");
    auto manifest = host::LoadedAs<host::ArchiveManifest>(
        manifestArchive->LoadAsset(host::ArchiveManifest::kManifestAssetName, host::AssetKind::Manifest));
    ASSERT_NE(manifest, nullptr);
    // The dependencies come from the asset paths written inside the sample files:
    // UIMainWindow.prefab names Atlas/Icons.spriteatlas and Font/Latin.font, and Level.scene names
    // Entity/Mesh/Cube.mesh. The vectors are compared whole, so the order counts too.
    EXPECT_EQ(manifest->GetDirectDependencies("prefab/ui.assetbundle"),
              (std::vector<std::string>{"atlas/icons.assetbundle", "font/latin.assetbundle"}));
    EXPECT_EQ(manifest->GetDirectDependencies("scene/level.assetbundle"),
              std::vector<std::string>{"entity/mesh/cube.assetbundle"});
    EXPECT_TRUE(manifest->GetDirectDependencies("text/hello.assetbundle").empty());
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), result.value().archiveCount);

    const nlohmann::json list = ReadJson(m_Package / "Config/assethash.json");
    // Maps each listed asset path, with its case and extension, to its archive's name, which is
    // lower case and has no ".assetbundle" ending.
    std::map<std::string, std::string> archiveOf;
    for (const auto& entry : list) {
        archiveOf[entry["AssetPath"]] = entry["BundlePath"];
    }
    // Indexing a path that is not listed yields an empty string, so a missing entry fails the
    // comparison instead of throwing.
    EXPECT_EQ(archiveOf["Prefab/UI/Main/UIMainWindow.prefab"], "prefab/ui");
    EXPECT_EQ(archiveOf["Sound/Beep.wav"], "sound/beep");
    EXPECT_EQ(archiveOf["Localization/French/Text/Title.txt"], "localization/french/text/title");
    // The generated list is an asset as well and names itself.
    EXPECT_EQ(archiveOf["Config/assethash.json"], "config/assethash");
    // The image travels inside the atlas archive and the .md file is passed over without an error,
    // so neither may be listed. contains() is used because indexing would add the key.
    EXPECT_FALSE(archiveOf.contains("Atlas/Icons.png"));
    EXPECT_FALSE(archiveOf.contains("Text/README.md"));
    // The English and French Title.txt collapse into one entry, written without the language
    // folder.
    EXPECT_EQ(ReadJson(m_Package / "Config/localization.json"), nlohmann::json::array({"Text/Title.txt"}));
    EXPECT_TRUE(std::filesystem::exists(bundle / "config/localization.assetbundle"));
}

TEST_F(PackTest, RepackingDropsArchivesOfRemovedFiles) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    // Shows that the archive was there first; otherwise its absence after the second pack would
    // prove nothing.
    ASSERT_TRUE(std::filesystem::exists(m_Package / "bundle/sound/beep.assetbundle"));
    std::filesystem::remove(m_Content / "Sound/Beep.wav");
    ASSERT_TRUE(Pack().ok());
    EXPECT_FALSE(std::filesystem::exists(m_Package / "bundle/sound/beep.assetbundle"));
}

// One faulty tree: make adds the offending files to a content folder that already holds a valid
// text, and error is a fragment that some error line must contain, not the whole line.
struct RefusedCase {
    const char* label;
    std::function<void(const std::filesystem::path& content)> make;
    const char* error;
};

TEST_F(PackTest, RefusesBadNamesAndDamagedContentAndWritesNothing) {
    const std::vector<RefusedCase> cases = {
        {"two dots", [](const auto& c) { test::WriteFileText(c / "Text/a..b.txt", "x"); }, "refused name"},
        {"backslash", [](const auto& c) { test::WriteFileText(c / "Text/back\\slash.txt", "x"); },
         "refused name"},
        {"absolute rule folder",
         [](const auto& c) {
             test::WriteFileText(c / "archives.json", R"({"archives": [{"name": "x", "folder": "/etc"}]})");
         },
         "refused folder name \"/etc\""},
        {"rule name going up",
         [](const auto& c) {
             test::WriteFileText(c / "archives.json",
                                 R"({"archives": [{"name": "../up", "folder": "Text"}]})");
         },
         "refused archive name \"../up\""},
        {"rule name with a backslash",
         [](const auto& c) {
             // In the raw string the two backslashes are a JSON escape, so the rule's name reaches
             // the packer as a\b with one.
             test::WriteFileText(c / "archives.json",
                                 R"({"archives": [{"name": "a\\b", "folder": "Text"}]})");
         },
         "refused archive name"},
        {"damaged rules", [](const auto& c) { test::WriteFileText(c / "archives.json", "[1]"); },
         "archives.json"},
        {"same name in a grouped folder",
         [](const auto& c) {
             test::WriteFileText(c / "archives.json",
                                 R"({"archives": [{"name": "prefab/ui", "folder": "Prefab/UI"}]})");
             // Asset names drop folder and extension, so once the rule groups both folders,
             // A/Win.prefab and B/Win.prefab are both "Win" in the same archive.
             test::WriteFileText(c / "Prefab/UI/A/Win.prefab", "{}");
             test::WriteFileText(c / "Prefab/UI/B/Win.prefab", "{}");
         },
         "archive \"prefab/ui\" would hold two assets named \"Win\""},
        {"same path in two kinds",
         [](const auto& c) {
             // No rule is needed for this clash: without their extensions both files map to the
             // archive sound/beep and the asset name "Beep".
             test::WriteFileText(c / "Sound/Beep.txt", "x");
             test::WriteFileText(c / "Sound/Beep.json", "{}");
         },
         "two assets named \"Beep\""},
        {"unknown extension", [](const auto& c) { test::WriteFileText(c / "Notes/todo.xyz", "x"); },
         "is not an asset kind"},
        {"damaged scene", [](const auto& c) { test::WriteFileText(c / "Scene/Bad.scene", "{"); },
         "is damaged"},
        {"atlas without its image",
         [](const auto& c) {
             // A.png is deliberately never written, so the texture reference leads nowhere.
             test::WriteFileText(c / "Atlas/A.spriteatlas", R"({"texture": "A.png", "sprites": {}})");
         },
         "no file"},
        {"not a language",
         [](const auto& c) { test::WriteFileText(c / "Localization/Klingon/Text/x.txt", "x"); },
         "\"Klingon\" is not a language name"},
        {"generated list in content",
         [](const auto& c) { test::WriteFileText(c / "Config/assethash.json", "[]"); },
         "is written by the packer"},
        {"manifest's archive name", [](const auto& c) { test::WriteFileText(c / "Bundle.txt", "x"); },
         "the manifest's name"},
        {"link",
         [](const auto& c) {
             // The target exists and is a valid text, so the refusal can only be about the link
             // itself.
             test::WriteFileText(c / "Text/real.txt", "x");
             std::filesystem::create_symlink(c / "Text/real.txt", c / "Text/link.txt");
         },
         "refused link \"Text/link.txt\""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Separate folders for each case keep the files of one from causing or hiding the error of
        // another.
        const auto content = m_Folder.Path() / ("case" + std::to_string(i));
        const auto out = m_Folder.Path() / ("out" + std::to_string(i));
        // A good file in every tree means there is something to pack, so the missing bundle folder
        // below shows that one bad file holds back the good ones too.
        test::WriteFileText(content / "Text/Fine.txt", "fine");
        cases[i].make(content);
        const host::PackResult result = host::PackContent(PackOptionsFor(content, out));
        EXPECT_FALSE(result) << cases[i].label;
        EXPECT_TRUE(Logged(result.error(), cases[i].error))
            << cases[i].label << ": " << (result.error().empty() ? "no error" : result.error().front());
        EXPECT_FALSE(std::filesystem::exists(out / "bundle")) << cases[i].label;
    }
}

} // namespace
} // namespace brumbix
