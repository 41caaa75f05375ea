/*
 * On entry this computes both production figures into the game model, then starts a timer whose
 * tick pays coins from the stored speed. Update events rerun the matching calculation, so the next
 * tick or tap picks up the new figure. The same tick also uses up the boosts and advances the
 * account's online time and the counters that pace interstitials.
 */
#include "game/flow/control/coin/CoinProduceControl.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/flow/control/advert/IdleControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/CoinProduction.h"
#include "game/state/game/GameModel.h"

namespace brumbix {

namespace {

constexpr std::uint32_t kTickMs = 1000;

GameModel* Game() {
    return LookUpModel<GameModel>();
}
AccountModel* Account() {
    return LookUpModel<AccountModel>();
}

} // namespace

void CoinProduceControl::OnEnter() {
    // Must come before the speed calculation, which reads this field.
    CoinBaseProduce = CoinProduction::BaseProduce();
    CalculateCoinProduceSpeed();
    CalculateClickCoinProduce();
    GameEntry::Event().Subscribe(EventID::UpdateCoinProduceSpeed,
                                 EventHandler::Of<&CoinProduceControl::UpdateCoinProduceSpeed>(this));
    GameEntry::Event().Subscribe(EventID::UpdateClickCoinProduce,
                                 EventHandler::Of<&CoinProduceControl::UpdateClickCoinProduce>(this));
    // A timer left from an earlier entry is removed first; two running at once would pay twice a
    // second.
    if (TimerId != kNoTimer) {
        GameEntry::Timer().Remove(TimerId);
    }
    TimerId = GameEntry::Timer().AddTimer(this, kTickMs, 0, [this] { RefreshCoinProduce(); });
}

// The timer's lambda holds this control's raw pointer, so the timer has to go when the control is
// left. Resetting the id keeps a later entry from removing a timer that no longer exists.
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
    if (GameModel* game = Game()) {
        game->RefreshCoinProduceSpeed(CoinProduction::CoinsPerSecond(CoinBaseProduce));
    }
}

void CoinProduceControl::CalculateClickCoinProduce() {
    if (GameModel* game = Game()) {
        game->RefreshClickCoinProduce(CoinProduction::CoinsPerTap());
    }
}

std::uint64_t CoinProduceControl::TickFactor(bool doubleSpeed, bool threeSpeed) {
    // The boosts add up instead of multiplying: both together give 2 + 3 + 0 = 5, not 6, and the
    // last term supplies 1 only when neither runs.
    return (doubleSpeed ? 2u : 0u) + (threeSpeed ? 3u : 0u) + (doubleSpeed || threeSpeed ? 0u : 1u);
}

void CoinProduceControl::RefreshCoinProduce() {
    GameModel* game = Game();
    AccountModel* account = Account();
    // Without both models the whole tick is skipped, so the boosts and the online counters stand
    // still too.
    if (game == nullptr || account == nullptr) {
        return;
    }
    // Each flag is read before its boost is reduced, so the tick that uses up the last of a boost
    // still pays at the boosted rate.
    const bool doubleSpeed = account->IsDoubleSpeed();
    if (doubleSpeed) {
        account->SubDoubleSpeed();
    }
    const bool threeSpeed = account->IsThreeSpeed();
    if (threeSpeed) {
        account->SubThreeSpeed();
    }
    // At 100 coins per second, double speed pays 200 and both boosts pay 500.
    const std::uint64_t coins = Saturate::Mul(game->CoinProduceSpeed(), TickFactor(doubleSpeed, threeSpeed));
    account->AddCoinProduce(static_cast<double>(coins));
    account->UpdateOnlineTotalTime(1);
    // The 1 here and on the line above is the tick's length in seconds and has to change along
    // with kTickMs.
    GameEntry::Control().GetControl<IdleControl>().UpdateOnlineTime(1);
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
    // Recalculated before the event goes out, so listeners that read the model find the new value;
    // the sender's int is passed on unchanged.
    CalculateClickCoinProduce();
    GameEntry::Event().Fire(this, UIEvent::RefreshCoinClickProduce, data->Data);
}

} // namespace brumbix
