// Recomputing the coins per second over a role of 40 parts strengthened by 20 part skills, as the coin
// control does on every level bought; and recomputing the 40 parts' skill multipliers.
#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/registry/FrameworkModules.h"
#include "game/state/game/CoinProduction.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/skill/SkillModel.h"
#include "host/HostServices.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brumbix {
namespace {

constexpr int kParts = 40;
constexpr int kSkills = 20;

// Joins an id and its cells into one tab-separated line with an empty cell after the id: Row("2",
// {"2"}) gives row, 2, an empty cell and 2, then a newline. An empty string in columns still adds
// its tab, so later cells keep their places.
std::string Row(const std::string& id, const std::vector<std::string>& columns) {
    std::string row = "row\t" + id + "\t";
    for (const std::string& column : columns) {
        row += "\t" + column;
    }
    return row + "\n";
}

// One role of four systems of ten parts, and a five-level skill on each of its first 20 parts.
std::map<std::string, std::string> Tables() {
    std::map<std::string, std::string> tables;
    tables["Tables/Define.txt"] = Row("1", {"1"}) + Row("2", {"2"}) + Row("15", {"4"});
    for (int id = 39; id <= 46; ++id) {
        tables["Tables/Define.txt"] += Row(std::to_string(id), {"1"});
    }
    tables["Tables/Role.txt"] = Row("1", {"1", "310001", "card", "Model", "0", "1", "Atlas", "320001", ""});
    std::string culture, skills, effects;
    for (int i = 0; i < kParts; ++i) {
        // Integer division and remainder spread the parts over the systems: i = 23 gives id 1023,
        // system 3 and part 4.
        const int system = i / 10 + 1;
        const int part = i % 10 + 1;
        culture +=
            Row(std::to_string(1000 + i),
                {"1", std::to_string(system), "300011", "330001", "0", "icon", "model", std::to_string(part),
                 std::to_string(part), "101101", "image", "0", "100", std::to_string(1 + i * 3), "1"});
    }
    for (int i = 0; i < kSkills; ++i) {
        const std::string id = std::to_string(5000 + i);
        // Must name the same system and part as a Culture row. For i = 13 it is 2_4, the pair
        // written for part 1013, and the last skill, i = 19, ends at 2_10.
        const std::string systemPart = std::to_string(i / 10 + 1) + "_" + std::to_string(i % 10 + 1);
        skills += Row(id, {"4", "1", systemPart, "icon", "0", "5"});
        for (int level = 1; level <= 5; ++level) {
            effects +=
                Row(std::to_string((5000 + i) * 10 + level),
                    {"350001", "351001", id, std::to_string(level), "2", std::to_string(level * 1000), "10"});
        }
    }
    tables["Tables/Culture.txt"] = culture;
    tables["Tables/Skill.txt"] = skills;
    tables["Tables/SkillEffect.txt"] = effects;
    return tables;
}

// The game state on a headless framework with the role's records made and levelled.
class Game {
public:
    Game() : m_Host(host::Folders::Make(MakeFolder(), {}), nullptr, host::FrameTime::Mode::Fixed) {
        GameEntry::Create(&CreateFrameworkModule, m_Host);
        // Static, so the text is built once for all Game objects and the string pointers handed to
        // the table loader stay valid after the constructor returns.
        static const std::map<std::string, std::string> tables = Tables();
        GameEntry::Table().SetTextSource([](const std::string& path, const TableTextDone& done) {
            const auto it = tables.find(path);
            // A table that Tables() does not write is answered with null rather than with empty
            // text.
            done(it != tables.end() ? &it->second : nullptr);
        });
        GameEntry::Table().LoadAllTables({});
        static const std::vector<std::string> names = {"AccountModel", "GameModel",     "PartsModel",
                                                       "SystemModel",  "RoleModel",     "TaskLogicModel",
                                                       "SkillModel",   "PrestigeModel", "ItemModel"};
        ModelManager& models = GameEntry::Model();
        models.Initialize(names);
        // Walks the module numbers and skips those without a model, since only the names listed
        // above were initialised.
        for (int module = 1; module <= 20; ++module) {
            if (models.FindModel(static_cast<EModuleType>(module)) != nullptr) {
                models.InitModelData(static_cast<EModuleType>(module));
            }
        }
        for (int i = 0; i < kParts; ++i) {
            // The record's SystemId has 100 added to the table's system number: part 1023 has 3 in
            // its Culture row and 103 here.
            const JsonData part = {{"Id", 1000 + i},  {"RoleId", 1},        {"SystemId", 100 + i / 10 + 1},
                                   {"IsLock", false}, {"CurrentLevel", 50}, {"QualityLevel", 1},
                                   {"IsEquip", true}};
            models.UpdateModelData(EModuleType::Parts, Utility::JsonUtils::ToJson(part));
        }
        for (int i = 0; i < kSkills; ++i) {
            // Level 3 lies inside the 1 to 5 range that has effect rows; for skill 5000 the
            // matching row is 50003.
            const JsonData skill = {{"Id", 5000 + i}, {"IsLock", false}, {"CurrentLevel", 3}};
            models.UpdateModelData(EModuleType::Skill, Utility::JsonUtils::ToJson(skill));
        }
        // Comes after both loops, so the multipliers are worked out from the complete set of part
        // and skill records.
        models.GetModel<PartsModel>()->CalculateSkillBuffers();
    }
    ~Game() {
        // The framework was created on m_Host, so it is taken down here, before the members are
        // destroyed. The folder goes last, and the error_code overload keeps a failed removal from
        // throwing out of the destructor.
        GameEntry::Destroy();
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    // A copy would destroy the one global framework and remove the same folder a second time.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    std::filesystem::path MakeFolder() {
        // mkdtemp replaces the six X characters in place and creates the directory, hence the
        // writable string. Each Game therefore gets a folder of its own, and without one the run
        // aborts.
        std::string pattern = (std::filesystem::temp_directory_path() / "brumbix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_Folder = pattern;
        return m_Folder;
    }

    // Must stay declared before m_Host: members are initialised in declaration order, and m_Host's
    // initialiser calls MakeFolder, which assigns this path.
    std::filesystem::path m_Folder;
    host::HostServices m_Host;
};

void BM_CoinsPerSecond(benchmark::State& state) {
    Game game;
    // Checked before timing, because a setup whose records yield no coins would still give a time,
    // but not for the work meant here.
    if (CoinProduction::CoinsPerSecond() == 0) {
        state.SkipWithError("the role produces nothing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoinProduction::CoinsPerSecond());
    }
}
BENCHMARK(BM_CoinsPerSecond);

void BM_PartSkillMultipliers(benchmark::State& state) {
    Game game;
    PartsModel& parts = *GameEntry::Model().GetModel<PartsModel>();
    for (auto _ : state) {
        parts.CalculateSkillBuffers();
        // The results stay inside the model and are never read here, so the compiler is told that
        // memory is observed and must keep the writes.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PartSkillMultipliers);

} // namespace
} // namespace brumbix
