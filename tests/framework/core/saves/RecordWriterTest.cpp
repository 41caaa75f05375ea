/*
 * Checks the two ways a record becomes JSON, direct text and a JsonData object, against each
 * other, and the delayed saving behind them. SaveData only notes that a record is due; the text is
 * written at the next read or at the store's Commit, with the field values of that moment.
 * Removing the record, clearing the model or destroying it has to settle a save that is still
 * waiting.
 */
#include "framework/core/json/RecordWriter.h"

#include "SavesFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// A record that writes the same fields through either writer, as the game's saved records do.
class FieldRecord final : public DataBase<std::int32_t> {
public:
    // Reads the id alone; the tests set the other fields directly.
    void UpdateData(const JsonData& json) override { SetId(ExtendJsonData::GetInt(json, "Id")); }
    void WriteData(JsonData& json) const override {
        JsonFieldWriter out(json);
        WriteFields(out);
    }
    // A template over the writer, so that names, types and order are given once and the two
    // outputs cannot drift apart.
    template <class Out>
    void WriteFields(Out& out) const {
        out("Coins", Coins);
        out("Diamonds", Diamonds);
        out("Level", Level);
        out("Name", Name);
        out("When", When);
        out("Done", Done);
        out("Parts", Parts);
    }

    double Coins = 0.0;
    std::uint64_t Diamonds = 0;
    std::int64_t Level = 0;
    std::string Name;
    DateTime When;
    bool Done = false;
    std::vector<std::int32_t> Parts;
};

class FieldModel final : public ModelBaseInt<FieldRecord> {
public:
    EModuleType ModuleType() const override { return EModuleType::Shop; }
};

class RecordWriterTest : public test::SavesFixture {
protected:
    void SetUp() override {
        SavesFixture::SetUp();
        m_Model.Init();
        Pooled<FieldRecord> fresh = AcquirePooled<FieldRecord>();
        fresh->SetId(7);
        fresh->Update(nullptr);
        // The model owns the record from here on, and m_Record only points to it.
        m_Record = m_Model.Add(std::move(fresh));
    }
    void TearDown() override {
        m_Model.DeInit();
        SavesFixture::TearDown();
    }

    // Module 12, record 7. Reading also brings out a save that is still held back, so no Commit is
    // needed first.
    std::string Stored() { return Plain("Brumbix.ModuleData.12.7"); }

    FieldModel m_Model;
    FieldRecord* m_Record = nullptr;
};

// The expected text comes from the other path, so the table holds inputs only. That also covers
// NaN and infinity, for which JSON has no notation: both paths have to agree on what they write
// instead.
TEST_F(RecordWriterTest, TheDirectTextReadsBackAsTheRecordsJsonData) {
    struct Case {
        const char* what;
        double coins;
        std::uint64_t diamonds;
        std::int64_t level;
        std::string name;
        std::int64_t when;
    };
    const std::vector<Case> cases = {
        {"whole double", 1500.0, 12, -3, "plain", host::FromCivil(2026, 3, 1, 8, 0, 0, 2'500'000)},
        {"large and tiny", 123456789012345.678, std::numeric_limits<std::uint64_t>::max(),
         std::numeric_limits<std::int64_t>::min(), "", 0},
        {"exponents", 1e15, 0, 0, "x", host::FromCivil(2026, 3, 1)},
        {"tiny fraction", 1.25e-7, 1, 1, "x", 1},
        {"escapes", -0.5, 2, 2, "quote \" back \\ tab \t nl \n bell \x07 end", 5},
        {"not a number", std::nan(""), 3, 3, "n", 7},
        {"infinity", std::numeric_limits<double>::infinity(), 3, 3, "n", 7},
        // Not plain ASCII: the JsonData path, which mends bad UTF-8, writes it.
        {"utf-8", 2.0, 4, 4, "Zo\xc3\xab", 9},
        {"bad utf-8", 2.0, 4, 4, "bad \xff byte", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Record->Coins = c.coins;
        m_Record->Diamonds = c.diamonds;
        m_Record->Level = c.level;
        m_Record->Name = c.name;
        m_Record->When = DateTime(c.when, DateTimeKind::Local);
        // Gives both values over the table: level -3 leaves the remainder -1 and so false, level 0
        // gives true.
        m_Record->Done = c.level % 2 == 0;
        m_Record->Parts = {3, -7, 11};
        m_Model.SaveData(m_Record);
        const std::string expected = Utility::JsonUtils::ToJson(m_Record->ToJsonData());
        const std::string stored = Stored();
        // Same values of the same types (a double stays a double), so the dumps agree.
        EXPECT_EQ(JsonData::parse(stored).dump(), JsonData::parse(expected).dump());
    }
}

// Three saves in one frame end as Coins 3.0, because the text is made from the record at Commit
// and not at SaveData.
TEST_F(RecordWriterTest, SavesAreHeldBackUntilReadOrCommittedAndWrittenOnce) {
    m_Record->Coins = 1.0;
    m_Model.SaveData(m_Record);
    m_Record->Coins = 2.0;
    m_Model.SaveData(m_Record);
    m_Record->Coins = 3.0;
    // Nothing reached the store yet; the frame's commit writes the state at that moment.
    Host().Preferences().Commit();
    EXPECT_EQ(ExtendJsonData::GetDouble(JsonData::parse(Stored()), "Coins"), 3.0);

    // A read sees a save made just before it.
    m_Record->Coins = 4.0;
    m_Model.SaveData(m_Record);
    EXPECT_EQ(ExtendJsonData::GetDouble(JsonData::parse(Stored()), "Coins"), 4.0);
}

TEST_F(RecordWriterTest, ARemovedOrClearedRecordLeavesNoKeyAndNoDanglingSave) {
    m_Model.SaveData(m_Record);
    m_Model.Remove(7);
    // A save still waiting would write the key again here, from a record that the model no longer
    // holds.
    Host().Preferences().Commit();
    EXPECT_FALSE(Setting().HasSetting("Brumbix.ModuleData.12.7"));

    Pooled<FieldRecord> again = AcquirePooled<FieldRecord>();
    again->SetId(8);
    again->Update(nullptr);
    FieldRecord* record = m_Model.Add(std::move(again));
    m_Model.SaveData(record);
    // The same through Clear, with the save for record 8 still waiting.
    m_Model.Clear();
    Host().Preferences().Commit();
    EXPECT_FALSE(Setting().HasSetting("Brumbix.ModuleData.12.8"));
}

TEST_F(RecordWriterTest, AModelThatGoesAwayWritesWhatItHeldBack) {
    {
        // Leaves the inner scope without DeInit, so its destructor alone has to write out record 9
        // before the record goes.
        FieldModel model;
        model.Init();
        Pooled<FieldRecord> fresh = AcquirePooled<FieldRecord>();
        fresh->SetId(9);
        fresh->Coins = 9.5;
        fresh->Update(nullptr);
        model.SaveData(model.Add(std::move(fresh)));
    }
    Host().Preferences().Commit();
    EXPECT_EQ(ExtendJsonData::GetDouble(JsonData::parse(Plain("Brumbix.ModuleData.12.9")), "Coins"), 9.5);
}

} // namespace
} // namespace brumbix
