/*
 * Drives the model manager against a settings store and checks both the records in memory and the
 * text left under their keys. Update text becomes a record of a loaded module and lands under two
 * keys, one for the record and one for the module's id list. Loading goes from the list to the
 * records and sets unreadable text aside under a Quarantine key. Backup, Clear, loading and
 * Restore have to run in that order, since Restore fills only loaded modules.
 */
#include "SavesFixture.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/setting/SaveQuarantine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using test::TestGrade;
using test::TestRecord;

class ModelTest : public test::SavesFixture {
protected:
    // What the prestige window, the clear procedure and the next login do, in that order.
    void PrestigeOrReset(EBackupType type) {
        Models().Backup(type);
        Models().Clear();
        LoadAll();
        // The account part of a backup holds only the diamonds, so the login has to make the
        // record before Restore can put them back.
        Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"Coins":10.0})");
        Models().Restore();
    }
};

// Differs from the update text that produces it: Coins 1500 becomes 1500.0 as the field is a
// double, .2500000 is cut to .25, and IsUpdate is added.
constexpr std::string_view kGoldenAccount =
    R"({"Id":1109,"Coins":1500.0,"Diamonds":12,"Name":"Zoë","When":"2026-03-01T08:00:00.25+08:00","Grade":2,)"
    R"("Parts":[3,7],"IsUpdate":true})";

TEST_F(ModelTest, ARecordIsStoredUnderItsKeyAsTheWritersJson) {
    LoadAll();
    Models().UpdateModelData(EModuleType::Account,
                             R"({"Id":1109,"Coins":1500,"Diamonds":12,"Name":"Zoë",)"
                             R"("When":"2026-03-01T08:00:00.2500000+08:00","Grade":2,"Parts":[3,7]})");
    EXPECT_EQ(Plain("Brumbix.ModuleData.1.1109"), kGoldenAccount);
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[1109]");
    const TestRecord* record = Account().Get(1109);
    ASSERT_NE(record, nullptr);
    // A tick is 100 nanoseconds, so 0.25 seconds is 2'500'000 ticks.
    EXPECT_EQ(record->When.Ticks(), host::FromCivil(2026, 3, 1, 8, 0, 0, 2'500'000));
    EXPECT_EQ(record->When.Kind(), DateTimeKind::Local);
    EXPECT_EQ(record->Grade, TestGrade::Two);
    EXPECT_TRUE(record->IsUpdate());

    // A fresh start reads back exactly what was written.
    Models().Clear();
    // Clear has deleted the record and emptied the list, so both are put back by hand before
    // loading.
    StorePlain("Brumbix.ModuleData.1.1109", kGoldenAccount);
    StorePlain("Brumbix.Module.1", "[1109]");
    Models().InitModelData(EModuleType::Account);
    ASSERT_NE(Account().Get(1109), nullptr);
    Account().SaveData(Account().Get(1109));
    EXPECT_EQ(Plain("Brumbix.ModuleData.1.1109"), kGoldenAccount);
}

// The id is 2^63 + 1 and the count 2^64 - 1, so a signed type or a double on the way would change
// the digits. The list keeps the order of arrival, which puts 7 second.
TEST_F(ModelTest, UnsignedIdsAbove2To63KeepTheirDecimalFormInKeyAndList) {
    LoadAll();
    Models().UpdateModelData(EModuleType::Item, R"({"Id":9223372036854775809,"Count":18446744073709551615})");
    Models().UpdateModelData(EModuleType::Item, R"({"Id":7,"Count":1})");
    EXPECT_EQ(Plain("Brumbix.ModuleData.6.9223372036854775809"),
              R"({"Id":9223372036854775809,"Count":18446744073709551615,"IsUpdate":true})");
    EXPECT_EQ(Plain("Brumbix.Module.6"), "[9223372036854775809,7]");
    Models().Clear();
    Models().InitModelData(EModuleType::Item);
    EXPECT_TRUE(Items().GetAll().empty());
}

// An update for a module that is not loaded is dropped. Once loaded, the first update creates the
// record and the next fills the same object, so pointers to it stay valid.
TEST_F(ModelTest, UpdateModelDataCreatesThenUpdatesInPlaceAndOnlyOnceLoaded) {
    Models().UpdateModelData(EModuleType::Account, R"({"Id":5,"Coins":1})");
    EXPECT_FALSE(Setting().HasSetting("Brumbix.ModuleData.1.5"));
    LoadAll();
    Models().UpdateModelData(EModuleType::Account, R"({"Id":5,"Coins":1})");
    const TestRecord* first = Account().Get(5);
    Models().UpdateModelData(EModuleType::Account, R"({"Id":5,"Coins":2})");
    EXPECT_EQ(Account().Get(5), first);
    EXPECT_EQ(Account().GetAll().size(), 1u);
    EXPECT_EQ(first->Coins, 2.0);
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[5]");

    // Text that makes no record changes nothing and is reported.
    Models().UpdateModelData(EModuleType::Account, R"({"Coins":3})");
    // The id is readable and only Coins fails, so this checks that no half-filled record 6 is kept
    // or listed.
    Models().UpdateModelData(EModuleType::Account, R"({"Id":6,"Coins":"lots"})");
    Models().UpdateModelData(EModuleType::Account, "not json");
    EXPECT_EQ(Account().GetAll().size(), 1u);
    EXPECT_EQ(m_Log.Errors().size(), 3u);
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[5]");

    Models().UpdateModelData(EModuleType::Gift, R"({"Id":1})");
    ASSERT_EQ(m_Log.Errors().size(), 4u);
    EXPECT_EQ(m_Log.Errors().back(), "Gift module no exist!");
}

// Loading passes over id 7 without an error. Adding id 4 rewrites the list from the records in
// memory, which gives [3,4].
TEST_F(ModelTest, AListedIdWithoutItsRecordIsSkippedAndDroppedAtTheNextRewrite) {
    StorePlain("Brumbix.Module.1", "[3,7]");
    StorePlain("Brumbix.ModuleData.1.3", R"({"Id":3})");
    LoadAll();
    ASSERT_EQ(Account().GetAll().size(), 1u);
    EXPECT_TRUE(m_Log.Errors().empty());
    Models().UpdateModelData(EModuleType::Account, R"({"Id":4})");
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[3,4]");
}

// A record counts as filled only after Update has run on it, even with a null argument. Until then
// the list stays [] although the model holds record 40.
TEST_F(ModelTest, OnlyRecordsFilledThroughUpdateAreListed) {
    LoadAll();
    Pooled<TestRecord> record = AcquirePooled<TestRecord>();
    record->SetId(40);
    TestRecord* held = Account().Add(std::move(record));
    ASSERT_NE(held, nullptr);
    Account().ForeSaveData(held);
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[]");
    held->Update(nullptr);
    Account().ForeSaveData(held);
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[40]");

    // Ids are unique within a model: Add returns null for a second record 40 and keeps the first.
    Pooled<TestRecord> twin = AcquirePooled<TestRecord>();
    twin->SetId(40);
    EXPECT_EQ(Account().Add(std::move(twin)), nullptr);
    EXPECT_EQ(Account().Get(40), held);

    Account().Remove(40);
    EXPECT_EQ(Account().Get(40), nullptr);
    EXPECT_FALSE(Setting().HasSetting("Brumbix.ModuleData.1.40"));
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[]");
}

struct Damage {
    const char* what;
    std::string stored; // raw store value of record 3
};

// Record 3 sits in the middle, so records before and after it have to load. A stored value is a
// JSON string around Base64 around the record's JSON, and the cases break it layer by layer.
TEST_F(ModelTest, AnUnreadableRecordIsSetAsideAndTheRestOfItsModuleLoads) {
    const Damage damages[] = {
        {"bad Base64", "\"@@@@\""},
        {"no JSON string", "garbage"},
        {"not JSON", StoredForm::Write("{\"Id\":3,")},
        {"not an object", StoredForm::Write("[3]")},
        {"wrong field type", StoredForm::Write(R"({"Id":3,"Coins":"lots"})")},
        {"bad date", StoredForm::Write(R"({"Id":3,"When":"yesterday"})")},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Comes before the store is filled, as Clear would delete the records written for this
        // round.
        Models().Clear();
        m_Log.Clear();
        StorePlain("Brumbix.Module.1", "[1,2,3,4,5]");
        for (int id : {1, 2, 4, 5}) {
            StorePlain(SettingManagerExtend::GetModuleDataPath(EModuleType::Account, id),
                       R"({"Id":)" + std::to_string(id) + R"(,"Coins":1.5})");
        }
        Setting().SetString("Brumbix.ModuleData.1.3", damage.stored);
        Setting().RemoveSetting("Quarantine.Brumbix.ModuleData.1.3");
        LoadTestModules();

        std::vector<std::int32_t> loaded;
        for (const TestRecord* record : Account().GetAll()) {
            loaded.push_back(record->Id());
        }
        EXPECT_EQ(loaded, (std::vector<std::int32_t>{1, 2, 4, 5}));
        EXPECT_TRUE(Account().IsLoadData());
        // The value is copied, not moved: the record's own key still holds it as well.
        EXPECT_EQ(Setting().GetString("Quarantine.Brumbix.ModuleData.1.3"), damage.stored);
        EXPECT_EQ(Setting().GetString("Brumbix.ModuleData.1.3"), damage.stored);
        ASSERT_EQ(m_Log.Errors().size(), 1u);
        EXPECT_NE(m_Log.Errors()[0].find("Brumbix.ModuleData.1.3"), std::string::npos) << m_Log.Errors()[0];
    }
}

// A list is taken whole or not at all: in [1,"x"] the readable id 1 is not loaded either. Each
// broken list gives one error and does not stop module 6.
TEST_F(ModelTest, AnUnreadableIdListIsSetAsideAndOtherModulesLoad) {
    Setting().SetString("Brumbix.Module.1", "\"not base64!\"");
    StorePlain("Brumbix.Module.14", R"([1,"x"])");
    StorePlain("Brumbix.Module.6", "[8]");
    StorePlain("Brumbix.ModuleData.6.8", R"({"Id":8,"Count":2})");
    LoadTestModules();
    EXPECT_TRUE(Account().GetAll().empty());
    EXPECT_TRUE(Keeper().GetAll().empty());
    ASSERT_EQ(Items().GetAll().size(), 1u);
    EXPECT_EQ(Setting().GetString("Quarantine.Brumbix.Module.1"), "\"not base64!\"");
    EXPECT_EQ(Plain("Quarantine.Brumbix.Module.14"), R"([1,"x"])");
    EXPECT_EQ(m_Log.Errors().size(), 2u);
}

// Record keys disappear, while the list keys stay and hold []. Backup must survive unchanged
// because Restore reads it after Clear.
TEST_F(ModelTest, ClearDeletesEveryRecordKeyEmptiesTheListsAndKeepsTheBackup) {
    LoadAll();
    for (int id : {1, 2, 3}) {
        Models().UpdateModelData(EModuleType::Account, R"({"Id":)" + std::to_string(id) + "}");
        Models().UpdateModelData(EModuleType::Prestige, R"({"Id":)" + std::to_string(id) + "}");
    }
    Models().Backup(EBackupType::Prestige);
    const std::string backup = Setting().GetString("Backup");
    Models().Clear();
    for (int id : {1, 2, 3}) {
        EXPECT_FALSE(Setting().HasSetting(SettingManagerExtend::GetModuleDataPath(EModuleType::Account, id)));
        EXPECT_FALSE(
            Setting().HasSetting(SettingManagerExtend::GetModuleDataPath(EModuleType::Prestige, id)));
    }
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[]");
    EXPECT_EQ(Plain("Brumbix.Module.14"), "[]");
    EXPECT_EQ(Setting().GetString("Backup"), backup);
    EXPECT_FALSE(Models().Models()[0]->IsInit());
    // Initialised and loaded are separate states: the model reached through Account() is
    // initialised but has no data until its module is loaded.
    EXPECT_TRUE(Account().IsInit());
    EXPECT_FALSE(Account().IsLoadData());
    EXPECT_TRUE(Account().GetAll().empty());
}

// With nothing to keep, the backup is {} and not a missing entry. The first Restore blanks it, and
// the second takes the empty string as nothing to do.
TEST_F(ModelTest, ABackupNoModelAnswersIsAnEmptyObjectRestoredOnce) {
    LoadAll();
    Models().Backup(EBackupType::Reset);
    EXPECT_EQ(Plain("Backup"), "{}");
    Models().Restore();
    EXPECT_EQ(Setting().GetString("Backup"), "");
    Models().Restore();
    EXPECT_EQ(Setting().GetString("Backup"), "");
    EXPECT_TRUE(m_Log.Errors().empty());
}

// What survives depends on the model and the type: diamonds come through both runs, prestige
// records only the first, items not even that. Coins restart at the login's 10.0.
TEST_F(ModelTest, BackupCarriesWhatTheModelsKeepAcrossAPrestigeAndAReset) {
    LoadAll();
    Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"Coins":99999.0,"Diamonds":40})");
    Models().UpdateModelData(EModuleType::Prestige, R"({"Id":0,"Coins":1.5})");
    Models().UpdateModelData(EModuleType::Prestige, R"({"Id":1,"Coins":2.5})");
    Models().UpdateModelData(EModuleType::Item, R"({"Id":77,"Count":3})");

    PrestigeOrReset(EBackupType::Prestige);
    EXPECT_EQ(Setting().GetString("Backup"), "");
    ASSERT_NE(Account().Get(1109), nullptr);
    EXPECT_EQ(Account().Get(1109)->Coins, 10.0);
    EXPECT_EQ(Account().Get(1109)->Diamonds, 40u);
    EXPECT_EQ(
        Plain("Brumbix.ModuleData.1.1109"),
        R"({"Id":1109,"Coins":10.0,"Diamonds":40,"Name":"","When":"2026-03-01T08:00:00+08:00","Grade":0,)"
        R"("Parts":[],"IsUpdate":true})");
    ASSERT_EQ(Keeper().GetAll().size(), 2u);
    EXPECT_EQ(Keeper().Get(1)->Coins, 2.5);
    EXPECT_EQ(Plain("Brumbix.Module.14"), "[0,1]");
    EXPECT_TRUE(Items().GetAll().empty());
    EXPECT_FALSE(Setting().HasSetting("Brumbix.ModuleData.6.77"));

    PrestigeOrReset(EBackupType::Reset);
    EXPECT_EQ(Account().Get(1109)->Diamonds, 40u);
    EXPECT_TRUE(Keeper().GetAll().empty());
    EXPECT_EQ(Plain("Brumbix.Module.14"), "[]");
    EXPECT_TRUE(m_Log.Errors().empty());
}

// The four values fail at the encoding, the outer type, the account's value and the module number
// used as key. Blanking Backup keeps the same text from being tried at the next Restore.
TEST_F(ModelTest, AnUnreadableBackupIsSetAsideAndBlankedWithoutApplyingIt) {
    LoadAll();
    Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"Diamonds":1})");
    const std::string cases[] = {"\"%%%%\"", StoredForm::Write("[1]"), StoredForm::Write(R"({"1":"oops"})"),
                                 StoredForm::Write(R"({"one":"5"})")};
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        m_Log.Clear();
        Setting().SetString("Backup", stored);
        Models().Restore();
        EXPECT_EQ(Setting().GetString("Backup"), "");
        EXPECT_EQ(Setting().GetString("Quarantine.Backup"), stored);
        EXPECT_EQ(Account().Get(1109)->Diamonds, 1u);
        EXPECT_EQ(m_Log.Errors().size(), 1u);
    }
}

// One entry that cannot be applied does not hold up the rest, so the account gets its 77 diamonds
// both times. The whole backup is set aside, not just the entry left over.
TEST_F(ModelTest, BackupEntriesThatCannotBeAppliedAreKeptAsideWhileTheOthersRestore) {
    struct Case {
        const char* backup;
        bool keeperLoaded;
        const char* reason;
    };
    // Each value is a string in its model's own format: a bare number for the account, an array of
    // record texts for module 14, here the one text {"Id":9}.
    const Case cases[] = {
        {R"({"18":"gift","1":"77"})", true, "module 18 has no model"},
        {R"({"14":"[\"{\\\"Id\\\":9}\"]","1":"77"})", false, "module 14 is not loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backup);
        Models().Clear();
        LoadAll();
        Models().UpdateModelData(EModuleType::Account, R"({"Id":1109,"Diamonds":1})");
        if (!c.keeperLoaded) {
            Keeper().Unload();
        }
        const std::string stored = StoredForm::Write(c.backup);
        Setting().SetString("Backup", stored);
        Models().Restore();
        EXPECT_EQ(Account().Get(1109)->Diamonds, 77u);
        EXPECT_FALSE(Setting().HasSetting("Brumbix.ModuleData.14.9"));
        EXPECT_EQ(Setting().GetString("Quarantine.Backup"), stored);
        EXPECT_EQ(Setting().GetString("Backup"), "");
        ASSERT_EQ(m_Log.Errors().size(), 1u);
        EXPECT_NE(m_Log.Errors()[0].find(c.reason), std::string::npos) << m_Log.Errors()[0];
    }
}

struct Heard {
    int id;
    EModuleType module;
    bool showLoading;
    bool fromModel;
};
// A global, as the handler is a plain function; the test empties it before subscribing.
std::vector<Heard> g_Heard;

void OnModuleEvent(ObjectRef sender, const GameEventArgs& e) {
    const bool fromModel = sender.As<ModelBase>() != nullptr;
    // The payload type tells the two events apart; one carries only the module, so its flag is
    // recorded as false.
    if (const auto* one = dynamic_cast<const EventData<EModuleType>*>(&e)) {
        g_Heard.push_back({one->Id(), one->Data, false, fromModel});
    } else if (const auto* two = dynamic_cast<const EventData<EModuleType, bool>*>(&e)) {
        g_Heard.push_back({two->Id(), two->DataT, two->DataK, fromModel});
    }
}

// LoadModelData raises event 2 for a module that is not loaded and event 3 for one that is; a
// reload raises 2 all the same. With the 3 from InitModelData that makes four, in call order.
TEST_F(ModelTest, ModelsAnnounceLoadsWithQueuedEvents) {
    g_Heard.clear();
    for (int id : {ModelBase::ModuleLoadDataEventId, ModelBase::ModuleLoadFinishEventId}) {
        GameEntry::Event().Subscribe(id, EventHandler::Of<&OnModuleEvent>());
    }
    Models().LoadModelData(EModuleType::Account, true);
    Models().InitModelData(EModuleType::Prestige);
    Models().LoadModelData(EModuleType::Prestige, false);
    Models().ReloadModelData(EModuleType::Prestige, false);
    // Events are queued, so handlers run in Frame and not inside the calls above.
    EXPECT_TRUE(g_Heard.empty());
    Frame();
    ASSERT_EQ(g_Heard.size(), 4u);
    const Heard expected[] = {{2, EModuleType::Account, true, true},
                              {3, EModuleType::Prestige, false, true},
                              {3, EModuleType::Prestige, false, true},
                              {2, EModuleType::Prestige, false, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g_Heard[i].id, expected[i].id) << i;
        EXPECT_EQ(g_Heard[i].module, expected[i].module) << i;
        EXPECT_EQ(g_Heard[i].showLoading, expected[i].showLoading) << i;
        EXPECT_TRUE(g_Heard[i].fromModel) << i;
    }
}

// A second Initialize keeps the three models there are; a name in use and an unknown name each add
// only an error.
TEST_F(ModelTest, ModelsComeFromTheClosedRegistryOnly) {
    const std::vector<std::string> names = {"SaveTestAccountModel", "NoSuchModel"};
    m_Log.Clear();
    Models().Initialize(names);
    EXPECT_EQ(Models().Models().size(), 3u);
    ASSERT_EQ(m_Log.Errors().size(), 2u);
    EXPECT_EQ(m_Log.Errors()[0], "Model type 'SaveTestAccountModel' is already exist.");
    EXPECT_EQ(m_Log.Errors()[1], "Model type 'NoSuchModel' is not registered.");
    struct Unlisted final : ModelBase {
        EModuleType ModuleType() const override { return EModuleType::Gift; }
    };
    EXPECT_EQ(Models().GetModel<Unlisted>(), nullptr);
    EXPECT_FALSE(Models().Models()[1]->IsInit());
    EXPECT_EQ(Models().FindModel(EModuleType::Prestige), &Keeper());
    EXPECT_TRUE(Keeper().IsInit());
}

// Unlike Clear, Shutdown leaves records and lists in the store, so a later start can load them.
TEST_F(ModelTest, ShutdownForgetsTheModelsButKeepsWhatTheySaved) {
    LoadAll();
    Models().UpdateModelData(EModuleType::Account, R"({"Id":1109})");
    const std::string record = Setting().GetString("Brumbix.ModuleData.1.1109");
    Models().Shutdown();
    EXPECT_TRUE(Models().Models().empty());
    EXPECT_EQ(Setting().GetString("Brumbix.ModuleData.1.1109"), record);
    EXPECT_EQ(Plain("Brumbix.Module.1"), "[1109]");
}

} // namespace
} // namespace brumbix
