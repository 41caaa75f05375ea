/*
 * Holds one pointer to the account record and routes reads and changes through it. Init and update
 * loads refresh the pointer, and OnDeInit drops it, so the other methods test for null before
 * touching the record. Coin, diamond and role calls log an error when it is absent, while the
 * speed, offer, guide, growth and backup calls return quietly. A change usually runs in the order
 * record, event, save. UpdateOnlineTotalTime is the tick that moves the energy and triple-speed
 * offers between a shown countdown and a hidden interval count.
 */
#include "game/state/account/AccountModel.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/event/UIEvent.h"
#include "game/state/services/StateReports.h"
#include "game/state/table/DefineTable.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, AccountModel);

namespace {

// The account's missing-record text, kept byte for byte as the game has always logged it.
constexpr std::string_view kNoAccountText = "\xEF\xBF\xBD\xCB\xBA\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF"
                                            "\xBD\xEF\xBF\xBD\xCE\xAA\xEF\xBF\xBD\xEF\xBF\xBD";

} // namespace

void AccountModel::OnInitData(std::string_view jsonStr) {
    // The base call comes first because TakeFirstRecord reads the list as the base leaves it; in
    // the other order the pointer would reflect the records from before the load.
    ModelBaseInt<AccountData>::OnInitData(jsonStr);
    TakeFirstRecord();
}

void AccountModel::OnUpdateData(std::string_view jsonStr) {
    ModelBaseInt<AccountData>::OnUpdateData(jsonStr);
    TakeFirstRecord();
}

void AccountModel::OnDeInit() {
    // Cleared before the base teardown, so a getter reached while that runs already sees a missing
    // account.
    m_AccountData = nullptr;
    ModelBaseInt<AccountData>::OnDeInit();
}

// An empty list gives null, the state the other methods treat as no account. With several records
// only the first is used.
void AccountModel::TakeFirstRecord() {
    const std::vector<AccountData*> all = GetAll();
    m_AccountData = all.empty() ? nullptr : all.front();
}

// Logs on each call while the record is absent, so a getter polled every frame would repeat the
// error every frame.
bool AccountModel::IsMissing() const {
    if (m_AccountData != nullptr) {
        return false;
    }
    GameEntry::Logger().Error(kNoAccountText);
    return true;
}

double AccountModel::GetCurrentCoin() const {
    return IsMissing() ? 0.0 : m_AccountData->CurrentCoin();
}

double AccountModel::GetCoinProduce() const {
    return IsMissing() ? 0.0 : m_AccountData->CoinProduceTotal();
}

std::uint64_t AccountModel::GetCurrentDiamond() const {
    return IsMissing() ? 0 : m_AccountData->CurrentDiamond();
}

// Without a record this formats 0 and logs through GetCurrentCoin, so the caller still gets text
// to display.
std::string AccountModel::GetCurrentCoinStr() const {
    return Utility::Common::FormatNumber(GetCurrentCoin());
}

std::string AccountModel::GetCurrentDiamondStr() const {
    return std::to_string(GetCurrentDiamond());
}

void AccountModel::AddCoinProduce(double amount) {
    if (IsMissing()) {
        return;
    }
    m_AccountData->AddCoinProduce(amount);
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::RefreshCoinProduce);
    Save();
}

void AccountModel::AddCoinCost(double amount) {
    if (IsMissing()) {
        return;
    }
    m_AccountData->AddCoinCost(amount);
    // Spending raises the same event as earning, so a listener cannot tell the two apart by the
    // event alone.
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::RefreshCoinProduce);
    Save();
}

void AccountModel::AddDiamondProduce(std::uint64_t amount) {
    if (IsMissing()) {
        return;
    }
    m_AccountData->AddDiamondProduce(amount);
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::RefreshDiamondProduce);
    Save();
    // The report carries the amount added, not the new balance. An absent record has already
    // returned above, so an amount that was not applied is not reported.
    StateReports::DiamondAdd(amount);
}

// Differs from AddDiamondProduce only in the record method that books the amount; the event and
// the report are the same, so the source shows only in the record.
void AccountModel::AddDiamondFromShopProduce(std::uint64_t amount) {
    if (IsMissing()) {
        return;
    }
    m_AccountData->AddDiamondFromShopProduce(amount);
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::RefreshDiamondProduce);
    Save();
    StateReports::DiamondAdd(amount);
}

void AccountModel::AddDiamondCost(std::uint64_t amount) {
    if (IsMissing()) {
        return;
    }
    m_AccountData->AddDiamondCost(amount);
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::RefreshDiamondProduce);
    Save();
    StateReports::DiamondCost(amount);
}

std::int32_t AccountModel::GetCurrentRoleId() const {
    return IsMissing() ? 0 : m_AccountData->CurrentRoleId();
}

// Saves without firing an event, so code that shows the role has to be told by the caller.
void AccountModel::SetCurrentRoleId(std::int32_t roleId) {
    if (IsMissing()) {
        return;
    }
    m_AccountData->SetCurrentRoleId(roleId);
    Save();
}

void AccountModel::AddDoubleSpeedTime(std::int32_t seconds) {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->AddDoubleSpeedTime(seconds);
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::DoubleValidTime);
    Save();
}

void AccountModel::SubDoubleSpeed() {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->SubDoubleSpeed();
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::DoubleValidTime);
    Save();
}

void AccountModel::AddThreeSpeedTime(std::int32_t seconds) {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->AddThreeSpeedTime(seconds);
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::UpdateThreeValidTime);
    Save();
}

void AccountModel::SubThreeSpeed() {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->SubThreeSpeed();
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::UpdateThreeValidTime);
    Save();
}

// The seconds argument only feeds the online total. Both offers move by exactly one per call
// whatever its value, so their counters measure calls to this method.
void AccountModel::UpdateOnlineTotalTime(std::int64_t seconds) {
    if (m_AccountData == nullptr) {
        return;
    }
    EventManager& events = GameEntry::Event();
    const ObjectRef sender(m_AccountData);
    m_AccountData->AddOnlineTotalTime(seconds);
    events.Fire(sender, UIEvent::OnlineTotalTime, seconds);
    Save();

    const Define_TableLoader& define = GameEntry::Table().Define();
    // The energy offer is shown while its show time is above 0. A countdown from 3 takes three
    // calls, and the event also fires on the step from 1 to 0, which is how listeners learn that
    // the offer has ended.
    if (m_AccountData->EnergyShowTime() >= 1) {
        m_AccountData->SetEnergyShowTime(m_AccountData->EnergyShowTime() - 1);
        events.Fire(sender, UIEvent::UpdateEnergyTime);
        Save();
    } else {
        // While the offer is hidden the interval counts up instead. This step fires no event and
        // comes after the save above, so it is stored with the next save.
        m_AccountData->SetEnergyIntervalTime(m_AccountData->EnergyIntervalTime() + 1);
        // The comparison is strict: if the table gave 60, a count starting at 0 would reach 61 on
        // the 61st hidden call, and that call clears the interval and opens the offer.
        if (m_AccountData->EnergyIntervalTime() > define.GetInt(51)) {
            m_AccountData->SetEnergyIntervalTime(0);
            m_AccountData->SetEnergyShowTime(define.GetInt(52));
            events.Fire(sender, UIEvent::UpdateEnergyTime);
            Save();
        }
    }

    // Running triple-speed time freezes both counters of its own offer. The energy block must stay
    // above this return, or it would freeze as well.
    if (m_AccountData->ThreeSpeedTime() > 0) {
        return;
    }
    if (m_AccountData->ThreeSpeedShowTime() >= 1) {
        m_AccountData->SetThreeSpeedShowTime(m_AccountData->ThreeSpeedShowTime() - 1);
        events.Fire(sender, UIEvent::UpdateThreeSpeedTime);
        Save();
    } else {
        m_AccountData->SetThreeSpeedIntervalTime(m_AccountData->ThreeSpeedIntervalTime() + 1);
        // Same cycle as the energy offer, with its own pair of table values and the same strict
        // comparison.
        if (m_AccountData->ThreeSpeedIntervalTime() > define.GetInt(48)) {
            m_AccountData->SetThreeSpeedIntervalTime(0);
            m_AccountData->SetThreeSpeedShowTime(define.GetInt(49));
            events.Fire(sender, UIEvent::UpdateThreeSpeedTime);
            Save();
        }
    }
}

// Clearing both counters hides the offer and starts a full interval at the next tick. Here the
// save precedes the event, and the event fires even if the offer was already hidden.
void AccountModel::ResetEnergy() {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->SetEnergyShowTime(0);
    m_AccountData->SetEnergyIntervalTime(0);
    Save();
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::UpdateEnergyTime);
}

void AccountModel::ResetThreeSpeed() {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->SetThreeSpeedShowTime(0);
    m_AccountData->SetThreeSpeedIntervalTime(0);
    Save();
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::UpdateThreeSpeedTime);
}

// Only an offer that is on show loses time. The interval count of a hidden one does not advance
// for the time away.
void AccountModel::OnlineCalcOutTime(std::int64_t seconds) {
    if (m_AccountData == nullptr) {
        return;
    }
    // The seconds away travel as a 32-bit value.
    const auto away = static_cast<std::int64_t>(Saturate::AddInt32(0, seconds));
    if (m_AccountData->ThreeSpeedShowTime() >= 1) {
        // With 100 left and 45 away, 55 is stored and no event fires. With 30 left and 45 away the
        // result is -15, so the reset hides the offer and fires its event. Exactly 0 also resets.
        // The 64-bit subtraction cannot overflow on two 32-bit values.
        const std::int64_t left = m_AccountData->ThreeSpeedShowTime() - away;
        if (left <= 0) {
            ResetThreeSpeed();
        } else {
            m_AccountData->SetThreeSpeedShowTime(static_cast<std::int32_t>(left));
            Save();
        }
    }
    if (m_AccountData->EnergyShowTime() >= 1) {
        const std::int64_t left = m_AccountData->EnergyShowTime() - away;
        if (left <= 0) {
            ResetEnergy();
        } else {
            m_AccountData->SetEnergyShowTime(static_cast<std::int32_t>(left));
            Save();
        }
    }
}

void AccountModel::UpdateGuide(bool finished) {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->SetFinishGuide(finished);
    Save();
    // Only finishing is announced; setting the flag back to false is saved without an event.
    if (finished) {
        GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::GuideFinish);
    }
}

void AccountModel::UpdateGrowLevel(EGrowLevel growLevel) {
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->SetGrowLevel(growLevel);
    GameEntry::Event().Fire(ObjectRef(m_AccountData), UIEvent::RefreshRoleGrowLevel, m_AccountData->Id());
    Save();
}

// Gives an empty string when there is no record, which RestoreFromBackup ignores, so such a backup
// can be handed back without effect.
std::string AccountModel::GetBackup(EBackupType eType) {
    if (m_AccountData == nullptr) {
        return {};
    }
    if (eType == EBackupType::Reset) {
        // This changes the live record, not a copy, so the JSON below carries the guide as
        // unfinished and the model reports it that way from here on. The method itself does not
        // save.
        m_AccountData->SetFinishGuide(false);
    }
    return Utility::JsonUtils::ToJson(m_AccountData->ToJsonData());
}

void AccountModel::RestoreFromBackup(std::string_view jsonStr) {
    if (jsonStr.empty()) {
        return;
    }
    // The JSON is parsed into a temporary pooled record, and Restore then carries values over to
    // the live one. The live object stays the same, so pointers from GetAccountData and the
    // model's own pointer remain valid.
    const Pooled<AccountData> kept = AcquirePooled<AccountData>();
    const JsonData json = Utility::JsonUtils::ToJsonObject(jsonStr);
    kept->Update(&json);
    if (m_AccountData == nullptr) {
        return;
    }
    m_AccountData->Restore(*kept);
    // Saved now rather than at the next coin tick, so a crash right after the restore keeps them.
    Save();
}

} // namespace brumbix
