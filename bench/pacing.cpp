// The pacing of the long loop, in game time: a new player who taps as an attentive player does and, each
// second, buys the part upgrade that adds the most coins per second for each coin, until the first vehicle
// is finished (its reward taken) and the second one is affordable. Reported as the minutes of play to each
// as counters; the run plays the real game headless on the packed content, at its fixed frame time.
#include "GameSession.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/skill/ESkillType.h"
#include "game/state/skill/SkillData.h"
#include "game/state/skill/SkillModel.h"
#include "game/state/table/CultureTable.h"
#include "host/Console.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

namespace brumbix::bench {
namespace {

constexpr int kHallLimit = 2000;
constexpr int kTapsPerSecond = 4;
constexpr double kGiveUpMinutes = 240.0;
constexpr std::int32_t kFirstRole = 1;
constexpr std::int32_t kSecondRole = 2;
constexpr std::int32_t kTutorialDoubleSeconds = 1800;

template <class M>
M* Model() {
    return GameEntry::Model().GetModel<M>();
}

double PartValue(const PartsData& part) {
    const GameModel* game = Model<GameModel>();
    const int step = game != nullptr ? static_cast<int>(game->GrowLevel()) : 10;
    const int levels = std::min(step, part.GetMaxLevel() - part.CurrentLevel());
    const double price = static_cast<double>(part.GetUpgradeCost()) * levels;
    const Tab_Culture* row = part.TableData();
    // What the levels add to the coins per second, as the coin rule counts a part.
    const double gain = row != nullptr ? part.SkillBuffer() * row->Production() * levels : 0.0;
    return price > 0.0 ? gain / price : -1.0;
}

// The tune-up (a part skill bought with coins) whose next level adds the most production per coin, if one
// is affordable now, with the coins per second it adds for each coin: the level multiplies its part's
// output by 1 + effect / 10000.
std::pair<SkillData*, double> BestTuneUp(double coins, std::int32_t roleId) {
    std::pair<SkillData*, double> best{nullptr, 0.0};
    SkillModel* skills = Model<SkillModel>();
    PartsModel* parts = Model<PartsModel>();
    if (skills == nullptr || parts == nullptr) {
        return best;
    }
    for (SkillData* skill : skills->GetAll()) {
        if (skill->GetRoleId() != roleId || skill->GetSkillType() != ESkillType::PartSkillLevel ||
            skill->IsLock() || skill->IsFullLevel()) {
            continue;
        }
        const double price = skill->GetUpgradeCost();
        const PartsData* part = parts->Get(skill->PartId());
        if (price <= 0.0 || price > coins || part == nullptr) {
            continue;
        }
        const double value = part->GetProduce() * static_cast<double>(skill->GetProduce()) / 10000.0 / price;
        if (value > best.second) {
            best = {skill, value};
        }
    }
    return best;
}

// The upgrade step of the current vehicle's parts that adds the most production per coin, if one is
// affordable now.
PartsData* BestAffordable(double coins) {
    GameModel* game = Model<GameModel>();
    PartsModel* parts = Model<PartsModel>();
    RoleData* role = game != nullptr ? game->CurrentRole() : nullptr;
    if (role == nullptr || parts == nullptr) {
        return nullptr;
    }
    PartsData* best = nullptr;
    double bestValue = 0.0;
    for (PartsData* part : parts->GetPartsByRoleId(role->Id(), role->QualityLevel())) {
        if (part->IsLock() || part->IsFullLevel()) {
            continue;
        }
        const int levels =
            std::min(static_cast<int>(game->GrowLevel()), part->GetMaxLevel() - part->CurrentLevel());
        const double value = PartValue(*part);
        if (static_cast<double>(part->GetUpgradeCost()) * levels <= coins && value > bestValue) {
            bestValue = value;
            best = part;
        }
    }
    return best;
}

// Arguments: tune-ups bought too (1), as once their rule is in, or not (0); the tutorial's gift of 30
// minutes of double speed granted at the start (1), as once the tutorial is in, or not (0).
void BM_Pacing(benchmark::State& state) {
    const bool withTuneUps = state.range(0) != 0;
    const bool withTutorialGift = state.range(1) != 0;
    host::SetConsoleSink([](host::ConsoleLevel, std::string_view) {});
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("brumbix-pacing-" + std::to_string(::getpid()));
    double finishMinutes = -1.0;
    double affordMinutes = -1.0;
    for (auto _ : state) {
        std::filesystem::create_directories(data);
        GameSession session(data);
        if (!session.Start() || session.RunToHall(kHallLimit) < 0) {
            state.SkipWithError("the hall was not reached");
            break;
        }
        if (withTutorialGift) {
            Model<AccountModel>()->AddDoubleSpeedTime(kTutorialDoubleSeconds);
        }
        host::FrameTime& time = session.Host().Time();
        const double start = time.Time();
        double nextSecond = start;
        double nextTap = start;
        bool rewarded = false;
        EventManager& events = GameEntry::Event();
        while ((time.Time() - start) / 60.0 < kGiveUpMinutes) {
            session.Frame();
            const double now = time.Time();
            if (now >= nextTap) {
                nextTap += 1.0 / kTapsPerSecond;
                events.Fire(nullptr, UIEvent::ClickCoinButton);
            }
            if (now < nextSecond) {
                continue;
            }
            nextSecond += 1.0;
            AccountModel* account = Model<AccountModel>();
            RoleModel* roles = Model<RoleModel>();
            const RoleData* first = roles != nullptr ? roles->Get(kFirstRole) : nullptr;
            if (account == nullptr || first == nullptr) {
                continue;
            }
            if (first->IsFullLevel()) {
                if (!rewarded) {
                    rewarded = true;
                    finishMinutes = (now - start) / 60.0;
                    // The reward window's button, pressed as soon as it unlocks.
                    events.Fire(nullptr, UIEvent::ClickRoleRewardBtn, kFirstRole);
                }
                const RoleData* second = roles->Get(kSecondRole);
                double price = 0.0;
                if (second != nullptr) {
                    for (const Pooled<ItemInfo>& item : second->GetUnlockItems()) {
                        price = item && item->ItemId() == 1 ? static_cast<double>(item->ItemCount()) : price;
                    }
                }
                if (price > 0.0 && account->GetCurrentCoin() >= price) {
                    affordMinutes = (now - start) / 60.0;
                    break;
                }
                continue;
            }
            // What an attentive player buys in this second, one step at a time.
            const double coins = account->GetCurrentCoin();
            PartsData* part = BestAffordable(coins);
            const auto [tuneUp, tuneUpValue] =
                withTuneUps ? BestTuneUp(coins, kFirstRole) : std::pair<SkillData*, double>{nullptr, 0.0};
            if (tuneUp != nullptr && (part == nullptr || tuneUpValue > PartValue(*part))) {
                // The game has no rule for buying tune-ups yet: charged and raised as that rule will.
                account->AddCoinCost(static_cast<double>(tuneUp->GetUpgradeCost()));
                tuneUp->AddLevel(1);
                Model<PartsModel>()->CalculateSkillBuffers();
                events.Fire(nullptr, EventID::UpdateCoinProduceSpeed);
            } else if (part != nullptr) {
                events.Fire(nullptr, UIEvent::ClickPartButton, part->Id());
            }
        }
    }
    state.counters["vehicle1_finished_min"] = finishMinutes;
    state.counters["vehicle2_affordable_min"] = affordMinutes;
    std::printf(
        "pacing%s%s: vehicle 1 finished after %.1f min, vehicle 2 affordable after %.1f min of play\n",
        withTuneUps ? ", tune-ups" : "", withTutorialGift ? ", tutorial double speed" : "", finishMinutes,
        affordMinutes);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    host::SetConsoleSink({});
}

BENCHMARK(BM_Pacing)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace brumbix::bench
