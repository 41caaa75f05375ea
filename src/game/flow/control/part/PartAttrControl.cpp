/*
 * Handles two part events. An upgrade request passes a chain of refusals before anything changes,
 * then raises the level, charges the coins, announces the gain and may play a progress sound. A
 * skill change recalculates the part's skill bonus and then announces the new production. Both
 * handlers look up the models again for each event and keep no state of their own between events.
 */
#include "game/flow/control/part/PartAttrControl.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/services/IStateServices.h"

namespace brumbix {

void PartAttrControl::OnEnter() {
    GameEntry::Event().Subscribe(EventID::UpdatePartLevel,
                                 EventHandler::Of<&PartAttrControl::OnUpgradeMessage>(this));
    GameEntry::Event().Subscribe(EventID::RefreshPartSkillLevel,
                                 EventHandler::Of<&PartAttrControl::OnRefreshPartSkillLevel>(this));
}

void PartAttrControl::OnExit() {
    GameEntry::Event().Unsubscribe(EventID::UpdatePartLevel,
                                   EventHandler::Of<&PartAttrControl::OnUpgradeMessage>(this));
    GameEntry::Event().Unsubscribe(EventID::RefreshPartSkillLevel,
                                   EventHandler::Of<&PartAttrControl::OnRefreshPartSkillLevel>(this));
}

// Caps the request at the levels left: at level 95 of 100 a step of 10 gives 105, above the
// maximum, so 5 is returned. A step of zero or less, or a full part, gives 0.
std::int32_t PartAttrControl::LevelsToBuy(std::int32_t level, std::int32_t maxLevel, std::int32_t step) {
    if (step <= 0 || level >= maxLevel) {
        return 0;
    }
    // Compared in 64 bits: a level near the top of the range must not wrap.
    return static_cast<std::int64_t>(level) + step <= maxLevel ? step : maxLevel - level;
}

// Expects the part after its levels were added, since the old level is worked out as level minus
// bought. A purchase that passes the half mark and also fills the part gets a completion sound,
// because the half test is made only below the maximum.
PartSound PartAttrControl::ProgressSound(const PartsModel& parts, const PartsData& part,
                                         std::int32_t bought) {
    const std::int64_t level = part.CurrentLevel();
    const std::int64_t maxLevel = part.GetMaxLevel();
    if (level < maxLevel) {
        // Doubling avoids halving an odd maximum: with a maximum of 25, going from 12 to 13 gives
        // 24 < 25 and 26 >= 25, so the half was crossed. Levels bought later fail the second test,
        // so the sound does not repeat.
        const bool crossedHalf = 2 * level >= maxLevel && 2 * (level - bought) < maxLevel;
        return crossedHalf ? PartSound::Part50Percent : PartSound::None;
    }
    bool otherSystemUnfinished = false;
    for (const PartsData* other : parts.GetAll()) {
        // The part just filled is skipped here too, as its level equals its maximum. Parts of a
        // higher quality do not hold back completion.
        if (other->RoleId() != part.RoleId() || other->QualityLevel() > part.QualityLevel() ||
            other->CurrentLevel() >= other->GetMaxLevel()) {
            continue;
        }
        // An unfinished part in the same system settles the answer at once; one in another system
        // is just remembered, because a later part may still belong to this system.
        if (other->SystemId() == part.SystemId()) {
            return PartSound::Part100Percent;
        }
        otherSystemUnfinished = true;
    }
    return otherSystemUnfinished ? PartSound::SystemComplete : PartSound::RoleComplete;
}

// DataT is the part id and DataK the number of levels asked for.
void PartAttrControl::OnUpgradeMessage(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(EventID::UpdatePartLevel, e);
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    if (data == nullptr || parts == nullptr || account == nullptr) {
        return;
    }
    PartsData* part = parts->Get(data->DataT);
    if (part == nullptr) {
        GameEntry::Logger().Error("无效的部件Id {0}", data->DataT);
        return;
    }
    EventManager& events = GameEntry::Event();
    if (part->IsLock()) {
        events.Fire(this, UIEvent::LogicError, LogicError::PartLock);
        return;
    }
    if (part->CurrentLevel() >= part->GetMaxLevel()) {
        events.Fire(this, UIEvent::LogicError, LogicError::PartFullLevel);
        return;
    }
    // The locked and full cases were answered above with an error event, so 0 here means a step of
    // zero or less, which is dropped silently.
    const std::int32_t n = LevelsToBuy(part->CurrentLevel(), part->GetMaxLevel(), data->DataK);
    if (n <= 0) {
        return;
    }
    const std::int64_t unitCost = part->GetUpgradeCost();
    // The cost is read before AddLevel, so all n levels are charged at the old level's price: 5
    // levels at 200 cost 1000. A negative unit cost counts as 0, and the product saturates instead
    // of wrapping to a small price.
    const std::uint64_t price =
        Saturate::Mul(unitCost > 0 ? static_cast<std::uint64_t>(unitCost) : 0, static_cast<std::uint64_t>(n));
    const double priceValue = static_cast<double>(price);
    if (account->GetCurrentCoin() < priceValue) {
        events.Fire(this, UIEvent::CoinNotEnoughEvent);
        events.Fire(this, UIEvent::LogicError, LogicError::CoinNotEnough);
        return;
    }
    part->AddLevel(n);
    account->AddCoinCost(priceValue);
    events.Fire(this, EventID::UpdateRoleLevel, part->RoleId(), n);

    const PartSound sound = ProgressSound(*parts, *part, n);
    if (sound == PartSound::None) {
        return;
    }
    GameEntry::Logger().Info("<color=green>PlaySouond : {0}</color>", std::string(PartSoundName(sound)));
    if (IStateServices* services = IStateServices::Current()) {
        services->PlaySound(static_cast<int>(sound));
    }
}

// The part id arrives in DataK here, not in DataT as in the upgrade message.
void PartAttrControl::OnRefreshPartSkillLevel(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(EventID::RefreshPartSkillLevel, e);
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    if (data == nullptr || parts == nullptr) {
        return;
    }
    PartsData* part = parts->Get(data->DataK);
    if (part == nullptr) {
        GameEntry::Logger().Error("部件Id: {0} 无效", data->DataK);
        return;
    }
    // The bonus must be recalculated before the two events, so that their listeners read the new
    // value.
    part->CalculateSkillBuffer();
    GameEntry::Event().Fire(this, UIEvent::RefreshPartProduce, part->RoleId(), data->DataK);
    GameEntry::Event().Fire(this, EventID::UpdateCoinProduceSpeed);
}

} // namespace brumbix
