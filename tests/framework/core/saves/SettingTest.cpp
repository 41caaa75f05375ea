/*
 * Checks how settings become stored text: the key templates, the typed player settings with their
 * defaults, and the enciphered form of module entries. Values are written through
 * SettingManagerExtend and several are then read raw through SettingManager or the host's
 * Preferences, so a change of stored format shows even where writer and reader still agree.
 */
#include "SavesFixture.h"
#include "framework/core/cipher/DataCipher.h"
#include "framework/core/cipher/Encryption.h"
#include "framework/core/file/Base64.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace brumbix {
namespace {

using SettingTest = test::SavesFixture;
using S = SettingManagerExtend;

TEST_F(SettingTest, KeysFollowTheirTemplates) {
    // A module stands in a key as its enum number, so renumbering EModuleType would move saved
    // entries to other keys. The largest unsigned id must print as 18446744073709551615, where a
    // signed conversion would give -1.
    const std::pair<std::string, const char*> keys[] = {
        {S::GetPath(EGameConfig::Language), "Brumbix.Virure.Language"},
        {S::GetPath(EGameConfig::FirstLauchTime), "Brumbix.Virure.FirstLauchTime"},
        {S::GetModulePath(EModuleType::Item), "Brumbix.Module.6"},
        {S::GetModuleDataPath(EModuleType::Account, 1109), "Brumbix.ModuleData.1.1109"},
        {S::GetModuleDataPath(EModuleType::Refit, -5), "Brumbix.ModuleData.20.-5"},
        {S::GetModuleDataPath(EModuleType::Item, std::numeric_limits<std::uint64_t>::max()),
         "Brumbix.ModuleData.6.18446744073709551615"},
    };
    for (const auto& [key, expected] : keys) {
        EXPECT_EQ(key, expected);
    }
}

TEST_F(SettingTest, PlayerSettingsAreTypedValuesWithTheReadersDefaults) {
    // Nothing is stored yet, so the caller's defaults come back. None of them is a zero, false or
    // empty value, which would look the same as no default at all.
    EXPECT_EQ(S::GetInt(Setting(), EGameConfig::Language, -1), -1);
    EXPECT_EQ(S::GetString(Setting(), EGameConfig::UserAccount, "-1"), "-1");
    EXPECT_EQ(S::GetFloat(Setting(), EGameConfig::AutoRotationSpeed, 0.5f), 0.5f);
    EXPECT_TRUE(S::GetBool(Setting(), EGameConfig::Vibra, true));

    S::SetBool(Setting(), EGameConfig::Vibra, false);
    // A bool is kept as the integer 0 or 1. A missing key would give back the 7, so 0 proves the
    // write.
    EXPECT_EQ(Host().Preferences().GetInt("Brumbix.Virure.Vibra", 7), 0);
    EXPECT_FALSE(S::GetBool(Setting(), EGameConfig::Vibra, true));
    S::SetBool(Setting(), EGameConfig::HasShowedStar, true);
    EXPECT_EQ(Host().Preferences().GetInt("Brumbix.Virure.HasShowedStar"), 1);
    S::SetFloat(Setting(), EGameConfig::Music, 0.0f);
    EXPECT_EQ(S::GetFloat(Setting(), EGameConfig::Music, 1.0f), 0.0f);
    S::SetString(Setting(), EGameConfig::UserAccount, "acc_1");
    EXPECT_EQ(Setting().GetString("Brumbix.Virure.UserAccount"), "acc_1");
    Setting().RemoveSetting("Brumbix.Virure.UserAccount");
    EXPECT_FALSE(Setting().HasSetting("Brumbix.Virure.UserAccount"));
    // The fixture's store lives in memory: nothing was made durable, and Save says so.
    EXPECT_FALSE(Setting().Save());
}

TEST_F(SettingTest, TheStoredFormIsAQuotedBase64OfTheEncipheredText) {
    EXPECT_EQ(StoredForm::Write(""), "\"\"");
    EXPECT_EQ(StoredForm::Read("\"\""), "");
    EXPECT_EQ(StoredForm::Read(""), "");
    for (const std::string& text :
         std::vector<std::string>{"[1109]", "{\"Id\":1,\"Name\":\"Zoë\"}", std::string(700, 'x')}) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        // The expected text is built from the cipher and Base64 directly, because a round trip
        // alone would also pass if Write and Read changed together.
        EXPECT_EQ(StoredForm::Write(text),
                  "\"" + Base64::Encode(Utility::Encryption::GetXorBytes(bytes, DataCipher::Key())) + "\"");
        EXPECT_EQ(StoredForm::Read(StoredForm::Write(text)), text);
    }
    // Read throws on unquoted text, on characters outside Base64, on three characters without
    // padding and on text after the closing quote.
    for (const char* bad : {"[1109]", "\"***\"", "\"QUJ\"", "null", "\"QUJD\"x"}) {
        EXPECT_ANY_THROW(StoredForm::Read(bad)) << bad;
    }
}

TEST_F(SettingTest, ModuleEntriesUseTheStoredFormAndDeleteOnlyTheirOwnKey) {
    EXPECT_EQ(S::GetModule(Setting(), EModuleType::Role), "");
    EXPECT_EQ(S::GetModuleData(Setting(), EModuleType::Role, 3), "");
    S::SetModule(Setting(), EModuleType::Role, "[3]");
    S::SetModuleData(Setting(), EModuleType::Role, 3, R"({"Id":3})");
    EXPECT_EQ(Setting().GetString("Brumbix.Module.5"), StoredForm::Write("[3]"));
    EXPECT_EQ(S::GetModuleData(Setting(), EModuleType::Role, 3), R"({"Id":3})");
    S::RemoveModuleData(Setting(), EModuleType::Role, 3);
    EXPECT_FALSE(Setting().HasSetting("Brumbix.ModuleData.5.3"));
    EXPECT_EQ(S::GetModule(Setting(), EModuleType::Role), "[3]");
    // An empty text is stored as a pair of quotes and the key stays, yet it reads back like a
    // missing entry.
    S::SetModule(Setting(), EModuleType::Role, "");
    EXPECT_EQ(Setting().GetString("Brumbix.Module.5"), "\"\"");
    EXPECT_EQ(S::GetModule(Setting(), EModuleType::Role), "");
}

} // namespace
} // namespace brumbix
