/*
 * Loads the same sample content through the different resource modes and checks that callers see
 * the same assets, languages and scenes. Modes that read archives need Pack() first; after that
 * UseMode() picks the back end and InitResources() loads the manifest and path lists. Describe()
 * turns an asset into a line of text, so results from different back ends can be compared as
 * strings. Answers arrive only while frames run, so the tests either pump until a callback fires
 * or count frames by hand.
 */
#include "framework/services/ResourceTestFixture.h"
#include "framework/services/resource/ResourceLoadManager.h"
#include "host/asset/AudioClipAsset.h"
#include "host/asset/FontAsset.h"
#include "host/asset/JsonAsset.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/asset/TextAsset.h"
#include "host/asset/TextureAsset.h"

#include <map>

namespace brumbix {
namespace {

using ResourceModesTest = test::ResourceTestFixture;

// What a test can see of an asset, as text.
std::string Describe(const std::shared_ptr<host::Asset>& asset) {
    // A failed load arrives as null and becomes a word, so it can stand in the compared lists like
    // any other result.
    if (!asset) {
        return "none";
    }
    // Every line starts with the kind and the name, so a text asset reads "text Hello: hello".
    std::string out = std::string(host::AssetKindName(asset->Kind())) + " " + asset->Name() + ": ";
    if (auto text = host::AssetAs<host::TextAsset>(asset)) {
        return out + text->Text();
    }
    if (auto json = host::AssetAs<host::JsonAsset>(asset)) {
        return out + json->Json().dump();
    }
    if (auto texture = host::AssetAs<host::TextureAsset>(asset)) {
        return out + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + " " +
               std::to_string(texture->PixelAt(0, 0));
    }
    if (auto atlas = host::AssetAs<host::SpriteAtlasAsset>(asset)) {
        // A missing sprite is written as "none". The sample atlas has its coin at x 1 in an image
        // 4 wide, which gives "1 coin at 1 of 4".
        auto coin = atlas->GetSprite("coin");
        return out + std::to_string(atlas->SpriteCount()) + " coin at " +
               (coin ? std::to_string(coin->rect.x) : "none") + " of " +
               std::to_string(atlas->Texture()->Width());
    }
    if (auto clip = host::AssetAs<host::AudioClipAsset>(asset)) {
        return out + std::to_string(clip->Frequency()) + " Hz, " + std::to_string(clip->FrameCount()) +
               " frames";
    }
    if (auto font = host::AssetAs<host::FontAsset>(asset)) {
        // Only the file name is used, so the folder a back end keeps the font in plays no part in
        // the comparison.
        return out + font->Family() + " " + font->File().filename().string();
    }
    // Kinds without a branch above show only kind and name, so a difference in their content would
    // go unnoticed.
    return out + "?";
}

// The test below picks results by index (0 text, 3 atlas, 4 sound, 7 font), so new paths belong at
// the end.
const std::vector<std::string> kSamplePaths = {
    "Text/Hello.txt",          "Config/Game.json", "Prefab/UI/Main/UIMainWindow.prefab",
    "Atlas/Icons.spriteatlas", "Sound/Beep.wav",   "Entity/Mesh/Cube.mesh",
    "Entity/Anim/Turn.anim",   "Font/Latin.font",  "Prefab/UI/Common/UIToastWindow.prefab",
};

TEST_F(ResourceModesTest, ThePackedTreeGivesTheSameAssetsInModes123) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    std::map<EResourceMode, std::vector<std::string>> seen;
    for (EResourceMode mode :
         {EResourceMode::AssetBundle, EResourceMode::StreamingAssets, EResourceMode::Resources}) {
        UseMode(mode);
        InitResources();
        for (const std::string& path : kSamplePaths) {
            seen[mode].push_back(Describe(LoadNow(path)));
        }
    }
    // Equal lists alone would also pass if every mode failed alike, which is why fixed values and
    // "none" are checked afterwards.
    EXPECT_EQ(seen[EResourceMode::AssetBundle], seen[EResourceMode::StreamingAssets]);
    EXPECT_EQ(seen[EResourceMode::Resources], seen[EResourceMode::StreamingAssets]);
    const auto& got = seen[EResourceMode::StreamingAssets];
    EXPECT_EQ(got[0], "text Hello: hello");
    EXPECT_EQ(got[3], "sprite atlas Icons: 1 coin at 1 of 4");
    EXPECT_EQ(got[4], "audio clip Beep: 8000 Hz, 4 frames");
    EXPECT_EQ(got[7], "font Latin: DejaVu Sans DejaVuSans.ttf");
    for (const std::string& line : got) {
        EXPECT_NE(line, "none");
    }
    // The message is built only when the check fails, and then the list has a first line.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(ResourceModesTest, ADownloadedArchiveWinsInMode1Only) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    const auto newer = m_Folder.Path() / "newer";
    test::WriteFileText(newer / "Text/Hello.txt", "hello again");
    ASSERT_TRUE(host::PackContent(PackOptionsFor(newer, newer / "out")).ok());
    // The data folder receives just this one archive, and copy_file does not create parent
    // folders.
    std::filesystem::create_directories(m_Folder.Path() / "data/Bundle/text");
    std::filesystem::copy_file(newer / "out/bundle/text/hello.assetbundle",
                               m_Folder.Path() / "data/Bundle/text/hello.assetbundle");
    UseMode(EResourceMode::AssetBundle);
    InitResources();
    EXPECT_EQ(Describe(LoadNow("Text/Hello.txt")), "text Hello: hello again");
    // The first load was never released, yet this mode gives the packaged text: a change of mode
    // must not carry over assets held under the previous one.
    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    EXPECT_EQ(Describe(LoadNow("Text/Hello.txt")), "text Hello: hello");
}

TEST_F(ResourceModesTest, ALocalizedPathResolvesPerLanguage) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    GameEntry::Localization().SetLanguageType(LanguageType::French);
    const auto french = LoadNow("Text/Title.txt");
    EXPECT_EQ(Describe(french), "text Title: Titre");
    // A path still held keeps its asset; once released, the next load takes the new language's.
    GameEntry::Localization().SetLanguageType(LanguageType::English);
    EXPECT_EQ(LoadNow("Text/Title.txt"), french);
    // Title.txt was loaded twice, so it takes two unloads to let go of it; a single one would
    // leave the French asset in place for the next load.
    GameEntry::Resource().UnloadAsset("Text/Title.txt");
    GameEntry::Resource().UnloadAsset("Text/Title.txt");
    Frame();
    EXPECT_EQ(Describe(LoadNow("Text/Title.txt")), "text Title: Title");
    EXPECT_EQ(host::AssetAs<host::TextAsset>(french)->Text(), "Titre"); // what was loaded stays
}

TEST_F(ResourceModesTest, ScenesLoadByNameAndUnloadWhereTheirPathAllows) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    for (EResourceMode mode :
         {EResourceMode::StreamingAssets, EResourceMode::Resources, EResourceMode::Editor}) {
        UseMode(mode);
        InitResources();
        // Declared inside the loop, so it starts empty for each mode and the wait cannot end on
        // the previous mode's answer.
        std::string name;
        GameEntry::Resource().LoadScene("Scene/Level.scene", 0, std::any(),
                                        [&](const std::string& loaded, const std::any&) { name = loaded; });
        ASSERT_TRUE(PumpUntil([&] { return !name.empty(); })) << static_cast<int>(mode);
        // The built-in and development loaders name the scene by its lower-case loader path.
        EXPECT_EQ(name, mode == EResourceMode::StreamingAssets ? "Level" : "level");
        EXPECT_TRUE(GameEntry::Resource().Scenes().IsLoaded("Level"));
    }
    // The built-in path does not start "assets/", so that scene cannot be unloaded; the archive one can.
    m_Log.Clear();
    // The refusal is checked without running a frame, so it has to be logged during the call
    // itself. The line quotes the lower-case loader path, not the path passed in.
    UseMode(EResourceMode::Resources);
    GameEntry::Resource().UnloadScene("Scene/Level.scene", std::any(), [](const std::any&) {});
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{"Scene asset name 'scene/level.scene' is invalid"});

    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    std::string name;
    GameEntry::Resource().LoadScene("Scene/Level.scene", 0, std::any(),
                                    [&](const std::string& loaded, const std::any&) { name = loaded; });
    ASSERT_TRUE(PumpUntil([&] { return !name.empty(); }));
    bool unloaded = false;
    // The user data is wrapped as a std::string on purpose: a bare literal would be stored as
    // const char* and the any_cast in the callback would throw.
    GameEntry::Resource().UnloadScene("Scene/Level.scene", std::string("mine"), [&](const std::any& data) {
        unloaded = std::any_cast<std::string>(data) == "mine";
    });
    ASSERT_TRUE(PumpUntil([&] { return unloaded; }));
    EXPECT_FALSE(GameEntry::Resource().Scenes().IsLoaded("Level"));
}

TEST_F(ResourceModesTest, TheDevelopmentLoaderAnswersOneRequestPerFrameInOrder) {
    WriteSampleContent();
    // This mode reads the content folder directly, so nothing is packed and no lists are loaded.
    UseMode(EResourceMode::Editor);
    std::vector<std::string> answers;
    for (const char* path : {"Text/Hello.txt", "Config/Game.json", "Text/Missing.txt"}) {
        GameEntry::Resource().LoadAsset(
            path, std::any(std::string(path)), [&](const auto& asset, const std::any& data) {
                answers.push_back(std::any_cast<std::string>(data) + " " + Describe(asset));
            });
    }
    std::vector<std::size_t> perFrame;
    // One frame more than there are requests, to show that nothing is answered twice. The counts
    // are running totals, hence 1, 2, 3, 3.
    for (int i = 0; i < 4; ++i) {
        Frame();
        perFrame.push_back(answers.size());
    }
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{1, 2, 3, 3}));
    // Game.json arrives as text here, so the space after its colon is the file's own. The missing
    // file still takes its turn and is answered with null.
    EXPECT_EQ(answers, (std::vector<std::string>{"Text/Hello.txt text Hello: hello",
                                                 "Config/Game.json text Game: {\"speed\": 2}",
                                                 "Text/Missing.txt none"}));
}

TEST_F(ResourceModesTest, TheBuiltInLoaderSharesALoadAndRunsFiveAtATime) {
    for (int i = 0; i < 8; ++i) {
        test::WriteFileText(m_Content / ("Text/T" + std::to_string(i) + ".txt"), std::to_string(i));
    }
    UseMode(EResourceMode::Resources);
    auto* builtin = dynamic_cast<ResourceLoadManager*>(GameEntry::Resource().AssetLoader());
    std::vector<std::shared_ptr<host::Asset>> twins;
    std::vector<int> order;
    // Two requests for one path, told apart by their user data; both callbacks must get the same
    // asset, in the order of asking.
    for (int i = 0; i < 2; ++i) {
        GameEntry::Resource().LoadAsset("Text/T0.txt", std::any(i),
                                        [&](const auto& asset, const std::any& data) {
                                            twins.push_back(asset);
                                            order.push_back(std::any_cast<int>(data));
                                        });
    }
    int answered = 0;
    // Starts at 1 because T0 was already requested above.
    for (int i = 1; i < 8; ++i) {
        GameEntry::Resource().LoadAsset(
            "Text/T" + std::to_string(i) + ".txt", std::any(),
            [&](const auto& asset, const std::any&) { answered += asset ? 1 : 0; });
    }
    // Nine requests make eight pending loads, since the two for T0 share one.
    EXPECT_EQ(builtin->PendingCount(), 8u);
    // The first frame starts T0 to T4 and answers none. The second answers those five, of which
    // four are counted in answered and T0 goes to the twins, and starts T5 to T7. The third
    // answers the last three: 4 + 3 = 7.
    Frame();
    EXPECT_EQ(builtin->LoadingCount(), 5u);
    Frame();
    EXPECT_EQ(answered, 4);
    EXPECT_EQ(builtin->LoadingCount(), 3u);
    Frame();
    EXPECT_EQ(answered, 7);
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(twins[0], twins[1]);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    // T0 was loaded twice and is unloaded once, so after the sweep HasAsset must still report it
    // and no error may be logged.
    GameEntry::Resource().UnloadAsset("Text/T0.txt");
    GameEntry::Resource().ClearUnusedAsset();
    EXPECT_TRUE(GameEntry::Resource().HasAsset("Text/T0.txt"));
    EXPECT_TRUE(m_Log.Errors().empty());
}

} // namespace
} // namespace brumbix
