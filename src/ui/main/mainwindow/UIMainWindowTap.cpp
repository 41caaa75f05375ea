// The main window's answers to the player: the tap-to-earn feedback, the coin shortage effect, the coins
// and diamonds that fly to their counters, the energy reward and the greeting.
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/flow/sound/TableSound.h"
#include "game/flow/visual/IRoadSpeed.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/SoundTable.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/Image.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/mainwindow/Greeting.h"
#include "ui/main/mainwindow/RewardParamData.h"
#include "ui/main/mainwindow/UIMainWindow.h"
#include "ui/main/window/UIInfo.h"

#include <algorithm>
#include <limits>

namespace brumbix {

namespace {

constexpr std::int32_t kSoundEnergyNotEnough = 102;
constexpr std::int32_t kTextEnergyReward = 409012;
constexpr std::int32_t kTextThreeSpeedReward = 409008;
constexpr int kEnergyBox = 1;

// A reward's amount as the fly's count: the icons only need its size, so it saturates at the int range.
int SaturatedCount(double amount) {
    // Written as a negated comparison so that NaN is caught too: each comparison with NaN is
    // false, so it ends up as 0 along with zero and negative amounts.
    if (!(amount > 0.0)) {
        return 0;
    }
    // The range is tested before the cast because converting a double outside the int range is
    // undefined. 3000000000 gives 2147483647, and 12.9 is cut to 12.
    return amount >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(amount);
}

} // namespace

void UIMainWindow::OnClickProduceBtn() {
    GameModel* gameModel = LookUpModel<GameModel>();
    std::uint64_t value = gameModel != nullptr ? gameModel->ClickCoinProduce() : 0;
    double shown = static_cast<double>(value);
    AccountModel* accountModel = LookUpModel<AccountModel>();
    // During double speed the floating text shows twice the value returned by the click: 50
    // appears as +100. Only the displayed number is changed here.
    if (accountModel != nullptr && accountModel->IsDoubleSpeed()) {
        shown += static_cast<double>(value);
    }
    Utility::HostkitAPI::SetActive(m_TapHintObj, false);
    FlashEffect(m_CoinFXObj, CoinTimer);
    if (m_ProduceFleetObj != nullptr) {
        UIManagerExtend::FleetText(
            m_ProduceFleetObj->GetTransform(),
            Format("<color=#F7A523>+{0}</color>", Utility::Common::FormatNumber(shown)), EMoneyType::Coin);
    }
    UpdateEffect();
    EventManager& events = GameEntry::Event();
    events.Fire(this, UIEvent::ClickCoinButton);
    events.FireNow(this, EventID::Task_Start);
}

// Shows an effect for kCoinEffectMs. A further call during that time drops the running timer and
// hides the effect first, so it starts over. Each effect needs its own timer id, as
// OnClickProduceBtn and OnRefreshCoinNotEnough do; a shared one would let one effect cancel the
// other's hiding.
void UIMainWindow::FlashEffect(host::GameObject* effect, int& timerId) {
    TimerManager& timers = GameEntry::Timer();
    if (timerId != kNoTimer) {
        timers.Remove(timerId);
        timerId = kNoTimer;
        Utility::HostkitAPI::SetActive(effect, false);
    }
    if (effect != nullptr && !effect->ActiveSelf()) {
        Utility::HostkitAPI::SetActive(effect, true);
        if (m_CoinTween != nullptr && !m_CoinTween->IsDestroyed()) {
            m_CoinTween->Restart();
        }
    }
    // The callback keeps a reference to timerId and clears it when it runs, so callers must pass a
    // member that outlives the timer, never a local variable.
    timerId = timers.AddTimer(this, kCoinEffectMs, [effect, &timerId] {
        Utility::HostkitAPI::SetActive(effect, false);
        timerId = kNoTimer;
    });
}

// Unlike FlashEffect this does not restart the visuals: the first tap switches the road effect on,
// and later taps only push its end back. It closes kRoadEffectMs after the last tap.
void UIMainWindow::UpdateEffect() {
    if (EffectTimer == kNoTimer) {
        if (IRoadSpeed* road = IRoadSpeed::Instance()) {
            road->ShowFX(true);
        }
    } else {
        GameEntry::Timer().Remove(EffectTimer);
    }
    EffectTimer = GameEntry::Timer().AddTimer(this, kRoadEffectMs, [this] { CloseEffect(); });
}

void UIMainWindow::CloseEffect() {
    if (IRoadSpeed* road = IRoadSpeed::Instance()) {
        road->ShowFX(false);
    }
    // UpdateEffect reads this id as "the effect is on", so without the reset the next tap would
    // not switch the effect on again.
    EffectTimer = kNoTimer;
}

void UIMainWindow::OnRefreshCoinNotEnough(ObjectRef, const GameEventArgs&) {
    FlashEffect(m_CoinFXEObj, CoinErrorTimer);
    PlayTableSound(kSoundEnergyNotEnough);
    GameEntry::Event().FireNow(this, UIEvent::EnergyNotEnough);
}

void UIMainWindow::OpenRewardFly(std::int32_t itemId, const GameEventArgs& e, host::Image* target) {
    // The exact type is checked because the static_cast below does not verify it; an event with
    // other arguments is ignored.
    if (typeid(e) != typeid(EventData<int, host::Vector3>)) {
        return;
    }
    const auto& data = static_cast<const EventData<int, host::Vector3>&>(e);
    const std::int32_t count = std::max(0, data.DataT);
    RewardParamData* param = RewardParamData::GetParam();
    param->ItemId = itemId;
    param->ItemCount = count;
    param->fromPos = data.DataK;
    param->toPos = Utility::HostkitAPI::Present(target) ? target->GetGameObject().GetTransform().Position()
                                                        : host::Vector3{};
    // Item 1 is coins and any other id is handled as diamonds. The amount is held before the
    // window opens, so the counter drops at once and rises on arrival: with 1000 coins and a fly
    // of 200 it shows 800 until then.
    if (itemId == 1) {
        m_HeldCoins += static_cast<double>(count);
        RefreshCoin();
    } else {
        m_HeldDiamonds += static_cast<std::uint64_t>(count);
        RefreshDiamond();
    }
    // The fly can finish after this window is gone, so the callback tests this handle before it
    // touches "this".
    const host::Handle<host::GameObject> alive(WindowObject());
    param->Arrived = [this, alive, itemId, count] {
        if (alive) {
            ReleaseHeld(itemId, count);
        }
    };
    GameEntry::UI().OpenWindowOwning(UIInfo::UIRewardWindow, param, nullptr);
}

// Undoes exactly what OpenRewardFly held, so flights may overlap: with 100 and 50 held, the first
// arrival leaves 50 still hidden. Both branches stop at zero, which also keeps the unsigned
// diamonds from wrapping.
void UIMainWindow::ReleaseHeld(std::int32_t itemId, std::int32_t count) {
    if (itemId == 1) {
        m_HeldCoins = std::max(0.0, m_HeldCoins - static_cast<double>(count));
        RefreshCoin();
    } else {
        const auto n = static_cast<std::uint64_t>(count);
        m_HeldDiamonds = m_HeldDiamonds > n ? m_HeldDiamonds - n : 0;
        RefreshDiamond();
    }
}

void UIMainWindow::OnPlayCoinEffectEvent(ObjectRef, const GameEventArgs& e) {
    OpenRewardFly(1, e, m_CoinImage);
}

void UIMainWindow::OnPlayDiamondEffectEvent(ObjectRef, const GameEventArgs& e) {
    OpenRewardFly(2, e, m_DiamondImage);
}

void UIMainWindow::OnGetEnergyOk(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, double>(UIEvent::GetEnergy_OK, e);
    if (data == nullptr) {
        return;
    }
    const Language_TableLoader& language = GameEntry::Table().Language();
    if (data->DataT == kEnergyBox) {
        UIManagerExtend::Toast(
            language.GetString(kTextEnergyReward, Utility::Common::FormatNumber(data->DataK)));
        const host::Vector3 from =
            m_EngineBtn != nullptr ? m_EngineBtn->GetTransform().Position() : host::Vector3{};
        // The event carries an int and a start position, the same pair that OpenRewardFly reads,
        // hence the saturated conversion from double.
        GameEntry::Event().Fire(this, UIEvent::FlyCoinAnimation, SaturatedCount(data->DataK), from);
        return;
    }
    UIManagerExtend::Toast(kTextThreeSpeedReward);
}

void UIMainWindow::PlayGreeting() {
    // The greeting's enum value is itself the id in the sound table. An id without a row plays
    // nothing, and the check below must come before Item is dereferenced for the log.
    const auto sound = static_cast<std::int32_t>(GreetingFor(GameEntry::Host().WallClock().LocalNowTicks()));
    Sound_TableLoader& sounds = GameEntry::Table().Sound();
    if (!sounds.Contains(sound)) {
        return;
    }
    GameEntry::Logger().Info("<color=green>PlaySouond : {0}</color>", sounds.Item(sound)->AssetPath());
    PlayTableSound(sound);
}

} // namespace brumbix
