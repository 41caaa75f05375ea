#include "game/flow/control/coin/CoinProduceControl.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/CoinProduction.h"
#include "game/state/game/GameModel.h"
#include "game/state/item/ItemModel.h"
#include "game/state/prestige/PrestigeModel.h"
#include "game/state/skill/SkillModel.h"
#include "game/state/table/DefineTable.h"

namespace brumbix {

namespace {

constexpr std::int32_t kDefineBaseProduce = 2;
constexpr std::uint32_t kTickMs = 1000;
constexpr std::int32_t kPlainAmount = 1;
constexpr std::int32_t kTenThousandths = 2;

// The models are looked up on use: a reset replaces them while the control lives on.
GameModel* Game() {
    return GameEntry::Model().GetModel<GameModel>();
}
AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

} // namespace

void CoinProduceControl::OnEnter() {
    CoinBaseProduce = GameEntry::Table().Define().GetInt(kDefineBaseProduce);
    CalculateCoinProduceSpeed();
    CalculateClickCoinProduce();
    GameEntry::Event().Subscribe(EventID::UpdateCoinProduceSpeed,
                                 EventHandler::Of<&CoinProduceControl::UpdateCoinProduceSpeed>(this));
    GameEntry::Event().Subscribe(EventID::UpdateClickCoinProduce,
                                 EventHandler::Of<&CoinProduceControl::UpdateClickCoinProduce>(this));
    if (TimerId != kNoTimer) {
        GameEntry::Timer().Remove(TimerId);
    }
    TimerId = GameEntry::Timer().AddTimer(this, kTickMs, 0, [this] { RefreshCoinProduce(); });
}

void CoinProduceControl::OnExit() {
    GameEntry::Event().Unsubscribe(EventID::UpdateCoinProduceSpeed,
                                   EventHandler::Of<&CoinProduceControl::UpdateCoinProduceSpeed>(this));
    GameEntry::Event().Unsubscribe(EventID::UpdateClickCoinProduce,
                                   EventHandler::Of<&CoinProduceControl::UpdateClickCoinProduce>(this));
    if (TimerId != kNoTimer) {
        GameEntry::Timer().Remove(TimerId);
        TimerId = kNoTimer;
    }
}

void CoinProduceControl::CalculateCoinProduceSpeed() {
    GameModel* game = Game();
    if (game == nullptr) {
        return;
    }
    PrestigeModel* prestige = GameEntry::Model().GetModel<PrestigeModel>();
    const double multiplier = prestige != nullptr ? prestige->GetPrestigeValueTotal() : 1.0;
    const double sum = CoinProduction::PartsProduce() + CoinProduction::RefitsProduce();
    game->RefreshCoinProduceSpeed(Saturate::ToUInt64((sum + CoinBaseProduce) * multiplier));
}

void CoinProduceControl::CalculateClickCoinProduce() {
    GameModel* game = Game();
    if (game == nullptr) {
        return;
    }
    SkillModel* skills = GameEntry::Model().GetModel<SkillModel>();
    const SkillData* tap = skills != nullptr ? skills->GetSkillData(ESkillType::ClickCoinProduce) : nullptr;
    std::uint64_t base = 0;
    if (tap != nullptr) {
        const std::int64_t effect = tap->GetProduce();
        switch (tap->GetProduceValueType()) {
        case kPlainAmount:
            base = effect > 0 ? static_cast<std::uint64_t>(effect) : 0;
            break;
        case kTenThousandths:
            // A factor on the one coin a bare tap is worth.
            base = Saturate::ToUInt64(1.0 + static_cast<double>(effect) / 10000.0);
            break;
        default:
            break;
        }
    }
    ItemModel* items = GameEntry::Model().GetModel<ItemModel>();
    const std::uint64_t multiplier = items != nullptr ? items->CellProduceMultipleOnClick() : 1;
    game->RefreshClickCoinProduce(Saturate::Mul(base, multiplier));
}

std::uint64_t CoinProduceControl::TickFactor(bool doubleSpeed, bool threeSpeed) {
    return (doubleSpeed ? 2u : 0u) + (threeSpeed ? 3u : 0u) + (doubleSpeed || threeSpeed ? 0u : 1u);
}

void CoinProduceControl::RefreshCoinProduce() {
    GameModel* game = Game();
    AccountModel* account = Account();
    if (game == nullptr || account == nullptr) {
        return;
    }
    const bool doubleSpeed = account->IsDoubleSpeed();
    if (doubleSpeed) {
        account->SubDoubleSpeed();
    }
    const bool threeSpeed = account->IsThreeSpeed();
    if (threeSpeed) {
        account->SubThreeSpeed();
    }
    const std::uint64_t coins = Saturate::Mul(game->CoinProduceSpeed(), TickFactor(doubleSpeed, threeSpeed));
    account->AddCoinProduce(static_cast<double>(coins));
    account->UpdateOnlineTotalTime(1);
    // The interstitial pacing counts online seconds too; it joins here once it exists.
}

void CoinProduceControl::UpdateCoinProduceSpeed(ObjectRef, const GameEventArgs&) {
    if (Game() == nullptr) {
        GameEntry::Logger().Error("游戏数据[GameModel]为空");
        return;
    }
    CalculateCoinProduceSpeed();
}

void CoinProduceControl::UpdateClickCoinProduce(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int>(EventID::UpdateClickCoinProduce, e);
    if (data == nullptr) {
        return;
    }
    if (Game() == nullptr) {
        GameEntry::Logger().Error("游戏数据[GameModel]为空");
        return;
    }
    CalculateClickCoinProduce();
    GameEntry::Event().Fire(this, UIEvent::RefreshCoinClickProduce, data->Data);
}

} // namespace brumbix
