// Saving one account-sized record through the whole chain (JSON, cipher, Base64, store, and the frame's
// commit to the file, one save a frame, or two saves of it in one frame), and loading
// 20 modules that hold 2,000 records in all (part-sized records, and account-sized ones for comparison).
#include "framework/core/event/EventManager.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/json/RecordWriter.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/model/RecordModel.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/registry/FrameworkModules.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace brumbix {
namespace {

// An account-sized record: long numbers, a device id, a date and a list of 20 ids. Fields are
// matched by name, so a name in UpdateData has to be spelled as in WriteFields for its value to
// survive a save and a load.
class BenchAccount final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& json) override {
        using J = ExtendJsonData;
        SetId(J::GetInt(json, "Id"));
        m_DeviceId = J::GetString(json, "DeviceId");
        m_CurrentRoleId = J::GetInt(json, "CurrentRoleId");
        m_CoinProduceTotal = J::GetDouble(json, "CoinProduceTotal");
        m_CoinCostTotal = J::GetDouble(json, "CoinCostTotal");
        m_DiamondProduceTotal = J::GetULong(json, "DiamondProduceTotal");
        m_DiamondCostTotal = J::GetULong(json, "DiamondCostTotal");
        m_DiamondBuyTotal = J::GetULong(json, "DiamondBuyTotal");
        m_DiamondBuyCostTotal = J::GetULong(json, "DiamondBuyCostTotal");
        m_DoubleSpeedTime = J::GetULong(json, "DoubleSpeedTime");
        m_ThreeSpeedTime = J::GetULong(json, "ThreeSpeedTime");
        m_EnergyOfferTime = J::GetInt(json, "EnergyOfferTime");
        m_ThreeSpeedOfferTime = J::GetInt(json, "ThreeSpeedOfferTime");
        m_IsFinishGuide = J::GetBoolean(json, "IsFinishGuide");
        m_GrowLevel = J::GetInt(json, "GrowLevel");
        m_RegisterData = J::GetDateTime(json, "RegisterData");
        m_LastBuyLimitGiftTime = J::GetInt(json, "LastBuyLimitGiftTime");
        m_UnlockRoles = J::GetList<std::int32_t>(json, "UnlockRoles");
    }
    void WriteData(JsonData& json) const override {
        JsonFieldWriter out(json);
        WriteFields(out);
    }
    // A template over the receiver, so one list of names serves whatever can be called with a name
    // and a value. WriteData passes a JsonFieldWriter; another receiver would have to accept
    // strings, integers, doubles, flags, a DateTime and a list of ids.
    template <class Out>
    void WriteFields(Out& out) const {
        out("DeviceId", m_DeviceId);
        out("CurrentRoleId", m_CurrentRoleId);
        out("CoinProduceTotal", m_CoinProduceTotal);
        out("CoinCostTotal", m_CoinCostTotal);
        out("DiamondProduceTotal", m_DiamondProduceTotal);
        out("DiamondCostTotal", m_DiamondCostTotal);
        out("DiamondBuyTotal", m_DiamondBuyTotal);
        out("DiamondBuyCostTotal", m_DiamondBuyCostTotal);
        out("DoubleSpeedTime", m_DoubleSpeedTime);
        out("ThreeSpeedTime", m_ThreeSpeedTime);
        out("EnergyOfferTime", m_EnergyOfferTime);
        out("ThreeSpeedOfferTime", m_ThreeSpeedOfferTime);
        out("IsFinishGuide", m_IsFinishGuide);
        out("OnlineTotalTime", m_OnlineTotalTime);
        out("GrowLevel", m_GrowLevel);
        out("RegisterData", m_RegisterData);
        out("LastBuyLimitGiftTime", m_LastBuyLimitGiftTime);
        out("UnlockRoles", m_UnlockRoles);
    }
    // Fixed values, so apart from the id and what Tick adds, the record and its JSON are the same
    // in each run.
    void Fill(std::int32_t id) {
        SetId(id);
        m_DeviceId = "desktop-5f2c9a7e-1b3d-4c8e-9f60-2a7b8c9d0e1f";
        m_CurrentRoleId = 100001;
        m_CoinProduceTotal = 123456789012345.678;
        m_CoinCostTotal = 98765432109876.5;
        m_DiamondProduceTotal = 123456;
        m_DiamondCostTotal = 65432;
        m_DiamondBuyTotal = 9800;
        m_DiamondBuyCostTotal = 1200;
        m_DoubleSpeedTime = 3600;
        m_ThreeSpeedTime = 1800;
        m_EnergyOfferTime = 417;
        m_ThreeSpeedOfferTime = 96;
        m_IsFinishGuide = true;
        m_OnlineTotalTime = 1234567;
        m_GrowLevel = 100;
        m_RegisterData = DateTime(639'000'000'000'000'000, DateTimeKind::Local);
        m_LastBuyLimitGiftTime = 20260301;
        m_UnlockRoles = {100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100010,
                         100011, 100012, 100013, 100014, 100015, 100016, 100017, 100018, 100019, 100020};
    }
    // Changes the record between saves, so that no save has the same content as the last. The step
    // is large enough to survive rounding at this size: 123456789012345.678 becomes about
    // 123456789013580.18.
    void Tick() { m_CoinProduceTotal += 1234.5; }

private:
    std::string m_DeviceId;
    std::int32_t m_CurrentRoleId = 0;
    double m_CoinProduceTotal = 0.0;
    double m_CoinCostTotal = 0.0;
    std::uint64_t m_DiamondProduceTotal = 0;
    std::uint64_t m_DiamondCostTotal = 0;
    std::uint64_t m_DiamondBuyTotal = 0;
    std::uint64_t m_DiamondBuyCostTotal = 0;
    std::uint64_t m_DoubleSpeedTime = 0;
    std::uint64_t m_ThreeSpeedTime = 0;
    std::int32_t m_EnergyOfferTime = 0;
    std::int32_t m_ThreeSpeedOfferTime = 0;
    bool m_IsFinishGuide = false;
    std::int64_t m_OnlineTotalTime = 0;
    std::int32_t m_GrowLevel = 10;
    DateTime m_RegisterData;
    std::int32_t m_LastBuyLimitGiftTime = 0;
    std::vector<std::int32_t> m_UnlockRoles;
};

// A part-sized record, the common kind: a few numbers, flags and a short id list.
class BenchPart final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& json) override {
        using J = ExtendJsonData;
        SetId(J::GetInt(json, "Id"));
        m_RoleId = J::GetInt(json, "RoleId");
        m_SystemId = J::GetInt(json, "SystemId");
        m_IsLock = J::GetBoolean(json, "IsLock");
        m_CurrentLevel = J::GetInt(json, "CurrentLevel");
        m_FinishList = J::GetList<std::int32_t>(json, "FinishList");
        m_QualityLevel = J::GetInt(json, "QualityLevel");
        m_IsEquip = J::GetBoolean(json, "IsEquip");
    }
    // Assigns straight into the JSON object, where BenchAccount goes through a JsonFieldWriter.
    void WriteData(JsonData& json) const override {
        json["RoleId"] = m_RoleId;
        json["SystemId"] = m_SystemId;
        json["IsLock"] = m_IsLock;
        json["CurrentLevel"] = m_CurrentLevel;
        json["FinishList"] = m_FinishList;
        json["QualityLevel"] = m_QualityLevel;
        json["IsEquip"] = m_IsEquip;
    }
    // m_IsLock is left out: it starts as false and no code here sets it to true, so the saved flag
    // is false too.
    void Fill(std::int32_t id) {
        SetId(id);
        m_RoleId = 100001;
        m_SystemId = 10000102;
        m_CurrentLevel = 137;
        m_FinishList = {3001, 3002, 3003};
        m_QualityLevel = 1;
        m_IsEquip = true;
    }

private:
    std::int32_t m_RoleId = 0;
    std::int32_t m_SystemId = 0;
    bool m_IsLock = false;
    std::int32_t m_CurrentLevel = 0;
    std::vector<std::int32_t> m_FinishList;
    std::int32_t m_QualityLevel = 0;
    bool m_IsEquip = false;
};

// Every module of a bench set holds records of one kind.
template <int Module, class Record>
class BenchModel final : public ModelBaseInt<Record> {
public:
    // The template argument is the module's number itself, cast without a check, so BenchModel<7,
    // Record> answers for the module whose enum value is 7.
    EModuleType ModuleType() const override { return static_cast<EModuleType>(Module); }
};

// Registers one model type per number in the sequence and returns their names in the same order,
// ready for the model manager's Initialize. The fold over the comma operator runs the lambda once
// for each number, from left to right. Numbers start at 0 and modules at 1, so with 20 numbers and
// the prefix BenchPartModel the first is BenchPartModel1 for module 1 and the last
// BenchPartModel20 for module 20.
template <class Record, int... Modules>
std::vector<std::string> RegisterModels(const std::string& prefix, std::integer_sequence<int, Modules...>) {
    std::vector<std::string> names;
    (
        [&] {
            const std::string name = prefix + std::to_string(Modules + 1);
            // The factory captures nothing: Modules is a compile-time constant, so each registered
            // name gets a factory with its own model type built in.
            TypeRegistry<ModelBase>::Register(name, []() -> std::unique_ptr<ModelBase> {
                return std::make_unique<BenchModel<Modules + 1, Record>>();
            });
            names.push_back(name);
        }(),
        ...);
    return names;
}

// The framework on a store file in a fresh temporary folder, with 20 bench models of one record kind.
template <class Record>
class Game {
public:
    // Brings the framework up in the order its steps depend on: folder, host services on that
    // folder, GameEntry on the host, then the models by name and their data. The store is new, so
    // this first InitModelData finds no saved records.
    Game()
        : m_Folder(MakeFolder()),
          m_Host(host::Folders::Make(m_Folder / "data", {}),
                 host::PreferencesStore::Open(m_Folder / "prefs.db"), host::FrameTime::Mode::Fixed) {
        // Static, because the benchmark library may call a benchmark function several times while
        // it looks for an iteration count, and each call builds a new Game. The names are
        // registered once per record kind, since each Game<Record> has its own static, and later
        // games reuse them.
        static const std::vector<std::string> names =
            RegisterModels<Record>(std::is_same_v<Record, BenchPart> ? "BenchPartModel" : "BenchAccountModel",
                                   std::make_integer_sequence<int, 20>());
        GameEntry::Create(&CreateFrameworkModule, m_Host);
        GameEntry::Model().Initialize(names);
        for (int module = 1; module <= 20; ++module) {
            GameEntry::Model().InitModelData(static_cast<EModuleType>(module));
        }
    }
    // The framework is taken down in the body, while m_Host, which it was created on, still
    // exists; members are destroyed only afterwards. The error code keeps a failed removal from
    // throwing out of a destructor.
    ~Game() {
        GameEntry::Destroy();
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    // A copy would call GameEntry::Destroy a second time and remove a folder the other object
    // still uses.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    host::PreferencesStore& Store() { return m_Host.Preferences(); }

private:
    // Runs inside the constructor's initializer list, where no benchmark state is at hand to
    // report a skip, so a failure ends the process. mkdtemp replaces the X's in place, hence the
    // modifiable string.
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brumbix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return pattern;
    }

    // Must stay declared before m_Host: members are initialized in declaration order, and m_Host
    // builds its paths from this one.
    std::filesystem::path m_Folder;
    host::HostServices m_Host;
};

// The record is added, saved and committed once before the loop, so the timed saves update a
// record the store already has. The argument is the number of saves per commit: with 2, the record
// changes and is saved twice before a single commit, which shows what a second save in the same
// frame adds.
void BM_SaveAccountRecord(benchmark::State& state) {
    Game<BenchAccount> game;
    // The cast is unchecked and relies on EModuleType::Account having the value 1, the module that
    // RegisterModels made as BenchModel<1, BenchAccount>.
    auto* model =
        static_cast<BenchModel<1, BenchAccount>*>(GameEntry::Model().FindModel(EModuleType::Account));
    Pooled<BenchAccount> fresh = AcquirePooled<BenchAccount>();
    fresh->Fill(1109);
    fresh->Update(nullptr);
    // The model takes over the pooled record here; fresh is moved from, and the returned pointer
    // is used from now on.
    BenchAccount* account = model->Add(std::move(fresh));
    model->ForeSaveData(account);
    game.Store().Commit();
    const int savesPerFrame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < savesPerFrame; ++i) {
            account->Tick();
            model->SaveData(account);
        }
        game.Store().Commit();
    }
    // Measured after the loop, so building this text costs no benchmark time.
    state.counters["json_bytes"] =
        static_cast<double>(Utility::JsonUtils::ToJson(account->ToJsonData()).size());
}
BENCHMARK(BM_SaveAccountRecord)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Loads 20 modules of 100 records each, as the login does, from records saved before.
template <class Record>
void BM_LoadTwentyModulesOf2000Records(benchmark::State& state) {
    // Fills the store through the models first, then times only InitModelData for all 20 modules.
    Game<Record> game;
    for (int module = 1; module <= 20; ++module) {
        for (int i = 0; i < 100; ++i) {
            Pooled<Record> record = AcquirePooled<Record>();
            // Ids cannot collide across modules, as i stays below 1000: record 7 of module 3 gets
            // 3007.
            record->Fill(module * 1000 + i);
            GameEntry::Model().UpdateModelData(static_cast<EModuleType>(module),
                                               Utility::JsonUtils::ToJson(record->ToJsonData()));
        }
    }
    game.Store().Commit();
    // Never stored; it only supplies the JSON size of one record for the counter below.
    Pooled<Record> sample = AcquirePooled<Record>();
    sample->Fill(1000);
    for (auto _ : state) {
        // Each pass has to start from unloaded models, and emptying them is not part of a load, so
        // it is kept out of the time.
        state.PauseTiming();
        for (const std::unique_ptr<ModelBase>& model : GameEntry::Model().Models()) {
            model->Unload();
        }
        // One event update with no time elapsed, also untimed, so that work it does after the
        // unloading is not counted as loading.
        GameEntry::Event().Update(0.0f, 0.0f);
        state.ResumeTiming();
        for (int module = 1; module <= 20; ++module) {
            GameEntry::Model().InitModelData(static_cast<EModuleType>(module));
        }
    }
    state.counters["records"] = 2000;
    state.counters["json_bytes"] =
        static_cast<double>(Utility::JsonUtils::ToJson(sample->ToJsonData()).size());
}
BENCHMARK(BM_LoadTwentyModulesOf2000Records<BenchPart>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTwentyModulesOf2000Records<BenchAccount>)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumbix
