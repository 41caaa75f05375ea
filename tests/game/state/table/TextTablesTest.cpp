/*
 * Feeds small in-memory table texts to the table loaders and checks what their rows and lookups
 * give back. Each test builds rows with TableText, hands them to a fresh loader through LoadText,
 * then reads them by id or through the loader's own picking method. The language text is shared by
 * two tests: one asks for a language outright, the other lets the localization module decide.
 * Missing rows, empty tables and empty fields are covered beside the plain reads.
 */
#include "TableText.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/state/table/GuideTable.h"
#include "game/state/table/InformationTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/MobileTypeTable.h"
#include "game/state/table/SoundTable.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

// Id 5 has a {0} to fill in each language and id 6 has none. The languages start at field 3 in the
// order zh, en, es, ja and so on, and each text names its own column, so a shifted column shows up
// as the wrong code.
const std::string kLanguageText = test::TableText({
    {"greeting", "5", "", "zh {0}", "en {0}", "es {0}", "ja {0}", "ko {0}", "ru {0}", "zht {0}", "es419 {0}",
     "fr {0}", "ptbr {0}", "ptpt {0}", "de {0}"},
    {"plain", "6", "", "zh", "en", "es", "ja", "ko", "ru", "zht", "es419", "fr", "ptbr", "ptpt", "de"},
});

TEST(LanguageTableTest, EachLanguageReadsItsColumnAndTheRestSimplifiedChinese) {
    Language_TableLoader texts;
    test::LoadText(texts, kLanguageText);
    // Dereferenced without a null check, so id 6 has to stay in the shared text.
    const Tab_Language& row = *texts.Item(6);
    using L = LanguageType;
    struct Case {
        L language;
        const char* text;
    };
    // The last seven languages, Arabic to Vietnamese, have no column in the table and must fall
    // back to the zh text.
    for (const Case& c : std::vector<Case>{{L::English, "en"},
                                           {L::ChineseSimplified, "zh"},
                                           {L::Spanish, "es"},
                                           {L::Japanese, "ja"},
                                           {L::Korean, "ko"},
                                           {L::Russian, "ru"},
                                           {L::ChineseTraditional, "zht"},
                                           {L::Spanish_LatinAmerica, "es419"},
                                           {L::French, "fr"},
                                           {L::Portuguese_Brazil, "ptbr"},
                                           {L::Portuguese_Portugal, "ptpt"},
                                           {L::German, "de"},
                                           {L::Arabic, "zh"},
                                           {L::Greek, "zh"},
                                           {L::Thai, "zh"},
                                           {L::Turkish, "zh"},
                                           {L::SerboCroatian, "zh"},
                                           {L::Italian, "zh"},
                                           {L::Vietnamese, "zh"}}) {
        // The enum's number is printed because the loop gives no other hint of which language
        // failed.
        EXPECT_EQ(Language_TableLoader::GetLanguage(row, c.language), c.text) << static_cast<int>(c.language);
    }
}

using LanguageCurrentTest = test::FrameworkFixture;

// One loaded table serves both languages: the choice is made at each GetString, not at loading.
TEST_F(LanguageCurrentTest, GetStringFollowsTheLocalizationModule) {
    test::LogCapture log;
    Language_TableLoader texts;
    test::LoadText(texts, kLanguageText);
    GameEntry::Localization().SetLanguageType(LanguageType::German);
    EXPECT_EQ(texts.GetString(6), "de");
    EXPECT_EQ(texts.GetString(5, 42), "de 42");
    // "de {0}" filled with "{1}" gives "de {1}". A second formatting pass over the result would
    // look for an argument that is not there.
    EXPECT_EQ(texts.GetString(5, std::string("{1}")), "de {1}") << "an argument is never read as a format";
    GameEntry::Localization().SetLanguageType(LanguageType::Japanese);
    EXPECT_EQ(texts.GetString(5, "x"), "ja x");
    // Without arguments the text comes back unformatted, placeholder included.
    EXPECT_EQ(texts.GetString(5), "ja {0}");
    EXPECT_EQ(texts.GetString(404), "404") << "a missing text gives its id";
    EXPECT_EQ(texts.GetString(404, 1, 2), "404");
    // The two lookups of 404 warn once each. Comparing the whole list also shows that the lookups
    // before them warned of nothing.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>(2, "Tables/Language.txt 不存在Id 404"));
}

TEST(InformationTableTest, StepsThroughTheTipsInTurn) {
    Information_TableLoader tips;
    test::LoadText(
        tips, test::TableText({{"tip", "1", "", "901"}, {"tip", "2", "", "902"}, {"tip", "3", "", "903"}}));
    // Seven draws over three rows make two full rounds and the first tip of a third, which shows
    // the step back from 903 to 901.
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        shown.push_back(tips.RandomInformation());
    }
    EXPECT_EQ(shown, (std::vector<int>{901, 902, 903, 901, 902, 903, 901}));

    test::LogCapture log;
    Information_TableLoader gap;
    // The second draw looks for id 2, not for the second row, so it gives 0 instead of 903.
    test::LoadText(gap, test::TableText({{"tip", "1", "", "901"}, {"tip", "3", "", "903"}}));
    EXPECT_EQ(gap.RandomInformation(), 901);
    EXPECT_EQ(gap.RandomInformation(), 0) << "id 2 is missing";
    // An empty text loads no rows, and the very first draw must cope with that.
    Information_TableLoader none;
    test::LoadText(none, "");
    EXPECT_EQ(none.RandomInformation(), 0);
}

TEST(MobileTypeTableTest, PicksTheProfileByModelThenGraphicsDeviceThenPlatform) {
    MobileType_TableLoader profiles;
    // Field 3 holds the start of a GPU name, and field 5 either a device model or a platform name.
    // Rows 1 and 2 leave the GPU empty and row 3 leaves the name empty.
    test::LoadText(profiles,
                   test::TableText({{"iphone", "1", "", "", "", "iPhone", "1080", "1", "60"},
                                    {"android", "2", "", "", "", "Android", "720", "0", "30"},
                                    {"mesa", "3", "", "llvmpipe", "", "", "1080", "1", "0"},
                                    {"model", "4", "", "Adreno", "", "Pixel 7", "1080", "1", "60"}}));
    using P = MobileType_TableLoader::Platform;
    struct Case {
        const char* model;
        const char* gpu;
        P platform;
        int id;
    };
    // The first case has a GPU no row knows, so the model decides. "Adreno 730" starts with
    // "Adreno", so row 4 beats the Android row 2. With neither model nor GPU known the platform
    // decides, and Other has no row.
    for (const Case& c : std::vector<Case>{{"Pixel 7", "Mali-G710", P::Android, 4},
                                           {"Desktop", "llvmpipe (LLVM 15.0.6, 256 bits)", P::Other, 3},
                                           {"Desktop", "Adreno 730", P::Android, 4},
                                           {"Desktop", "Mali-G710", P::Android, 2},
                                           {"Desktop", "Mali-G710", P::IPhone, 1},
                                           {"Desktop", "Mali-G710", P::Other, 0}}) {
        const Tab_MobileType* row = profiles.GetDeviceConfig(c.model, c.gpu, c.platform);
        // A null row counts as 0, an id that no row here uses.
        EXPECT_EQ(row != nullptr ? row->Id() : 0, c.id) << c.model << " / " << c.gpu;
    }
    // Rows 1 and 2 have an empty GPU field, and an empty string is a prefix of any name. Without a
    // check for it, "Apple GPU" would pick one of them.
    EXPECT_EQ(profiles.GetDeviceModelByGPUName("Apple GPU"), nullptr)
        << "an empty GPU never matches by prefix";
    EXPECT_EQ(profiles.Item(3)->FPS(), 0);
}

TEST(GuideAndSoundTablesTest, ReadEveryColumn) {
    Guide_TableLoader guide;
    // Flags come in two spellings, "1" or "0" and "true", and both must be read as bool. The
    // offset is negative to show that the sign survives.
    test::LoadText(guide,
                   test::TableText({{"step", "3", "", "2", "7", "1", "4", "2", "UIMainWindow_ProduceBtn", "5",
                                     "2", "5*1", "0", "-40", "2", "true", "390003"}}));
    const Tab_Guide& step = *guide.Item(3);
    EXPECT_EQ(step.GuideType(), 2);
    EXPECT_EQ(step.GuideGroup(), 7);
    EXPECT_TRUE(step.NextStep());
    EXPECT_EQ(step.Sort(), 4);
    EXPECT_EQ(step.UINormal(), 2);
    EXPECT_EQ(step.Target(), "UIMainWindow_ProduceBtn");
    EXPECT_EQ(step.HandPosition(), 5);
    EXPECT_EQ(step.ShowStyle(), 2);
    // The pair stays raw text; the row does not split it.
    EXPECT_EQ(step.UnlockItem(), "5*1");
    EXPECT_FALSE(step.Open());
    EXPECT_EQ(step.Offset(), -40);
    EXPECT_EQ(step.FinishEvent(), 2);
    EXPECT_TRUE(step.SingleTrigger());
    EXPECT_EQ(step.TextGuide(), 390003);

    Sound_TableLoader sounds;
    test::LoadText(sounds, test::TableText({{"bgm", "1", "", "Sound/GameBG.wav", "Music", "3", "1", "0.6"}}));
    const Tab_Sound& bgm = *sounds.Item(1);
    EXPECT_EQ(bgm.AssetPath(), "Sound/GameBG.wav");
    EXPECT_EQ(bgm.GroupName(), "Music");
    EXPECT_EQ(bgm.Priority(), 3);
    EXPECT_TRUE(bgm.Loop());
    // 0.6 has no exact binary form, so it is compared as a float within rounding.
    EXPECT_FLOAT_EQ(bgm.Volume(), 0.6f);
}

} // namespace
} // namespace brumbix
