/*
 * Tests how Define_TableLoader turns the text of a value into the type asked for, and what it
 * returns and logs when the id is missing or the text does not fit. The fixture loads a small
 * table of made-up rows for each test, and LogCapture is created first wherever the log is part of
 * the result. Two further groups cover the choice of game language from a system tag and the list
 * of device models.
 */
#include "game/state/table/DefineTable.h"

#include "TableText.h"
#include "game/state/config/DefaultConfig.h"
#include "game/state/config/DeviceModelConfig.h"
#include "host/CivilTime.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

class DefineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cells follow the table's column order: the id is column 1 and the value column 3.
        // Ids need not be consecutive.
        test::LoadText(defines, test::TableText({{"int", "1", "", "42"},
                                                 {"float", "2", "", "2.5"},
                                                 {"big", "3", "", "18446744073709551615"},
                                                 {"empty", "4", "", ""},
                                                 {"text", "5", "", "1_1_1_3;2_1_1_2"},
                                                 {"time", "16", "", "08:00:00"},
                                                 {"date", "17", "", "2000-01-01 02:30:15"},
                                                 {"iso", "18", "", "2024-03-05T07:45:00+01:00"},
                                                 {"not a number", "19", "", "fast"}}));
    }
    Define_TableLoader defines;
};

TEST_F(DefineTest, ReadsEachValueInTheTypeAsked) {
    test::LogCapture log;
    EXPECT_EQ(defines.GetInt(1), 42);
    EXPECT_FLOAT_EQ(defines.GetFloat(2), 2.5f);
    EXPECT_FLOAT_EQ(defines.GetFloat(1), 42.0f);
    // The largest 64-bit value does not fit a signed integer or a double exactly, so a detour
    // through either would show here.
    EXPECT_EQ(defines.GetUInt64(3), UINT64_MAX);
    EXPECT_EQ(defines.GetUInit32(1), 42u);
    EXPECT_EQ(defines.GetInt(4), 0) << "an empty value reads as 0";
    EXPECT_EQ(defines.GetString(5), "1_1_1_3;2_1_1_2");
    // The empty value of id 4 must read as 0 silently, unlike the text that is no number in a
    // later test.
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DefineTest, AMissingIdReadsAsNothingAfterAWarning) {
    test::LogCapture log;
    EXPECT_EQ(defines.GetInt(99), 0);
    EXPECT_EQ(defines.GetString(99), "");
    EXPECT_EQ(defines.GetDateTime(99), 0);
    // Three reads give three warnings: the message is repeated for each read, not only for the
    // first.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>(3, "Tables/Define.txt 不存在Id 99"));
}

TEST_F(DefineTest, AValueOfAnotherTypeIsLoggedAndReadsAsZero) {
    test::LogCapture log;
    EXPECT_EQ(defines.GetInt(19), 0);
    EXPECT_EQ(defines.GetInt(2), 0) << "2.5 is no integer";
    EXPECT_EQ(defines.GetUInt64(19), 0u);
    // Stops the test when the count differs, because the next line indexes the list.
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(log.Errors()[0], "Tables/Define.txt Id 19: \"fast\" is not a 32-bit integer");
}

TEST_F(DefineTest, ReadsDatesAndTimesOfDay) {
    const auto timeOfDay = [&](int id) {
        // The remainder by a day drops the date and the division turns ticks into seconds, so
        // "08:00:00" gives 28800 whatever date it was stored with.
        return defines.GetDateTime(id) % host::kTicksPerDay / host::kTicksPerSecond;
    };
    EXPECT_EQ(timeOfDay(16), 8 * 3600);
    EXPECT_EQ(timeOfDay(17), 2 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(defines.GetDateTime(17), host::FromCivil(2000, 1, 1, 2, 30, 15));
    // The offset +01:00 is not applied: the result keeps the written clock time of 07:45.
    EXPECT_EQ(defines.GetDateTime(18), host::FromCivil(2024, 3, 5, 7, 45, 0));
    EXPECT_EQ(defines.GetDateTime(19), 0) << "text that is no date-time gives the zero date";
    std::int64_t ticks = 0;
    // In turn an hour out of range, a lone number, month 13, a date with an incomplete time, and a
    // 12-hour suffix.
    for (const char* bad : {"25:00", "8", "2000-13-01", "2000-01-01 8", "08:00 am"}) {
        EXPECT_FALSE(Define_TableLoader::ParseDateTime(bad, ticks)) << bad;
    }
    // A single-digit hour and missing seconds are accepted, and a time without a date falls on the
    // first day of year 1.
    EXPECT_TRUE(Define_TableLoader::ParseDateTime("8:05", ticks));
    EXPECT_EQ(ticks, host::FromCivil(1, 1, 1, 8, 5, 0));
}

TEST(DefaultConfigTest, MapsTheSystemLanguageToAGameLanguage) {
    using L = LanguageType;
    struct Case {
        const char* tag;
        bool simplified;
        L language;
    };
    // Some languages are recognised under other regions, as fr-CA and ru-UA show, while es-MX and
    // plain pt fall back to English. An empty tag and a language the game lacks give English too.
    for (const Case& c : std::vector<Case>{{"es", false, L::Spanish},
                                           {"es-419", false, L::Spanish_LatinAmerica},
                                           {"es-MX", false, L::English},
                                           {"pt-BR", false, L::Portuguese_Brazil},
                                           {"pt-PT", false, L::Portuguese_Portugal},
                                           {"pt", false, L::English},
                                           {"ja", false, L::Japanese},
                                           {"ja-JP", false, L::Japanese},
                                           {"ko-KR", false, L::Korean},
                                           {"ru-UA", false, L::Russian},
                                           {"de-at", false, L::German},
                                           {"de-AT", false, L::English},
                                           {"fr-CA", false, L::French},
                                           {"en-GB", false, L::English},
                                           {"zh-TW", false, L::ChineseTraditional},
                                           {"zh-CN", true, L::ChineseSimplified},
                                           {"", false, L::English},
                                           {"ar", false, L::English}}) {
        EXPECT_EQ(DefaultConfig::GetLanguageTypeBySystem(c.tag, c.simplified), c.language) << c.tag;
    }
}

TEST(DeviceModelConfigTest, AddsRemovesAndFindsModelsByName) {
    DeviceModelConfig config;
    config.Add().m_DeviceName = "Pixel 7";
    // The reference is used up before the next Add, so the test does not depend on it staying
    // valid while the list grows.
    DeviceModel& second = config.Add();
    second.m_DeviceName = "Pixel 7";
    second.m_PixelType = EPixelType::For_720P;
    config.Add().m_DeviceName = "Desk";
    EXPECT_EQ(config.Find("Pixel 7"), &config.GetDeviceModels()[0]) << "the first entry of the name";
    EXPECT_EQ(config.Find("Phone"), nullptr);
    // Removes the first "Pixel 7". Index 9 is then past the end of the two entries left and must
    // change nothing.
    config.Remove(0);
    config.Remove(9);
    ASSERT_EQ(config.GetDeviceModels().size(), 2u);
    // The pixel type was set only on the second entry, so it proves which of the two equal names
    // remains.
    EXPECT_EQ(config.Find("Pixel 7")->m_PixelType, EPixelType::For_720P);
}

} // namespace
} // namespace brumbix
