#include "game/state/account/AccountModel.h"
#include "framework/core/model/ModelManager.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Common.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/game/StateReports.h"
#include "game/state/role/RoleData.h"
#include "game/state/game/Saturate.h"
#include "game/state/table/DefineTable.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/log/LoggerManager.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, AccountModel);

namespace {

// The account's missing-record text, kept byte for byte as the game has always logged it.
constexpr std::string_view kNoAccountText =
    "\xEF\xBF\xBD\xCB\xBA\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xCE\xAA\xEF\xBF\xBD\xEF\xBF\xBD";

} // namespace

void AccountModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<AccountData>::OnInitData(jsonStr);
    TakeFirstRecord();
}

void AccountModel::OnUpdateData(std::string_view jsonStr) {
    ModelBaseInt<AccountData>::OnUpdateData(jsonStr);
    TakeFirstRecord();
}

void AccountModel::OnDeInit() {
    accountData = nullptr;
    ModelBaseInt<AccountData>::OnDeInit();
}

void AccountModel::TakeFirstRecord() {
    const std::vector<AccountData*> all = GetAll();
    accountData = all.empty() ? nullptr : all.front();
}

bool AccountModel::IsMissing() const {
    if (accountData != nullptr) {
        return false;
    }
    GameEntry::Logger().Error(kNoAccountText);
    return true;
}

double AccountModel::GetCurrentCoin() const {
    return IsMissing() ? 0.0 : accountData->CurrentCoin();
}

double AccountModel::GetCoinProduce() const {
    return IsMissing() ? 0.0 : accountData->CoinProduceTotal();
}

std::uint64_t AccountModel::GetCurrentDiamond() const {
    return IsMissing() ? 0 : accountData->CurrentDiamond();
}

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
    accountData->AddCoinProduce(amount);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::RefreshCoinProduce);
    Save();
}

void AccountModel::AddCoinCost(double amount) {
    if (IsMissing()) {
        return;
    }
    accountData->AddCoinCost(amount);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::RefreshCoinProduce);
    Save();
}

void AccountModel::AddDiamondProduce(std::uint64_t amount) {
    if (IsMissing()) {
        return;
    }
    accountData->AddDiamondProduce(amount);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::RefreshDiamondProduce);
    Save();
    StateReports::DiamondAdd(amount);
}

void AccountModel::AddDiamondFromShopProduce(std::uint64_t amount) {
    if (IsMissing()) {
        return;
    }
    accountData->AddDiamondFromShopProduce(amount);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::RefreshDiamondProduce);
    Save();
    StateReports::DiamondAdd(amount);
}

void AccountModel::AddDiamondCost(std::uint64_t amount) {
    if (IsMissing()) {
        return;
    }
    accountData->AddDiamondCost(amount);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::RefreshDiamondProduce);
    Save();
    StateReports::DiamondCost(amount);
}

std::int32_t AccountModel::GetCurrentRoleId() const {
    return IsMissing() ? 0 : accountData->CurrentRoleId();
}

void AccountModel::RefreshCurrentRole(const RoleData* roleData) {
    if (IsMissing() || roleData == nullptr) {
        return;
    }
    if (GameModel* game = GameEntry::Model().GetModel<GameModel>()) {
        game->SetCurrentRole(roleData);
    }
    accountData->SetCurrentRoleId(roleData->Id());
    Save();
}

void AccountModel::AddDoubleSpeedTime(std::int32_t seconds) {
    if (accountData == nullptr) {
        return;
    }
    accountData->AddDoubleSpeedTime(seconds);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::DoubleValidTime);
    Save();
}

void AccountModel::SubDoubleSpeed() {
    if (accountData == nullptr) {
        return;
    }
    accountData->SubDoubleSpeed();
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::DoubleValidTime);
    Save();
}

void AccountModel::AddThreeSpeedTime(std::int32_t seconds) {
    if (accountData == nullptr) {
        return;
    }
    accountData->AddThreeSpeedTime(seconds);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::UpdateThreeValidTime);
    Save();
}

void AccountModel::SubThreeSpeed() {
    if (accountData == nullptr) {
        return;
    }
    accountData->SubThreeSpeed();
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::UpdateThreeValidTime);
    Save();
}

void AccountModel::UpdateOnlineTotalTime(std::int64_t seconds) {
    if (accountData == nullptr) {
        return;
    }
    EventManager& events = GameEntry::Event();
    const ObjectRef sender(accountData);
    accountData->AddOnlineTotalTime(seconds);
    events.Fire(sender, UIEvent::OnlineTotalTime, seconds);
    Save();

    const Define_TableLoader& define = GameEntry::Table().Define();
    if (accountData->EnergyShowTime() >= 1) {
        accountData->SetEnergyShowTime(accountData->EnergyShowTime() - 1);
        events.Fire(sender, UIEvent::UpdateEnergyTime);
        Save();
    } else {
        accountData->SetEnergyIntervalTime(accountData->EnergyIntervalTime() + 1);
        if (accountData->EnergyIntervalTime() > define.GetInt(51)) {
            accountData->SetEnergyIntervalTime(0);
            accountData->SetEnergyShowTime(define.GetInt(52));
            events.Fire(sender, UIEvent::UpdateEnergyTime);
            Save();
        }
    }

    if (accountData->ThreeSpeedTime() > 0) {
        return;
    }
    if (accountData->ThreeSpeedShowTime() >= 1) {
        accountData->SetThreeSpeedShowTime(accountData->ThreeSpeedShowTime() - 1);
        events.Fire(sender, UIEvent::UpdateThreeSpeedTime);
        Save();
    } else {
        accountData->SetThreeSpeedIntervalTime(accountData->ThreeSpeedIntervalTime() + 1);
        if (accountData->ThreeSpeedIntervalTime() > define.GetInt(48)) {
            accountData->SetThreeSpeedIntervalTime(0);
            accountData->SetThreeSpeedShowTime(define.GetInt(49));
            events.Fire(sender, UIEvent::UpdateThreeSpeedTime);
            Save();
        }
    }
}

void AccountModel::ResetEnergy() {
    if (accountData == nullptr) {
        return;
    }
    accountData->SetEnergyShowTime(0);
    accountData->SetEnergyIntervalTime(0);
    Save();
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::UpdateEnergyTime);
}

void AccountModel::ResetThreeSpeed() {
    if (accountData == nullptr) {
        return;
    }
    accountData->SetThreeSpeedShowTime(0);
    accountData->SetThreeSpeedIntervalTime(0);
    Save();
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::UpdateThreeSpeedTime);
}

void AccountModel::OnlineCalcOutTime(std::int64_t seconds) {
    if (accountData == nullptr) {
        return;
    }
    // The seconds away travel as a 32-bit value.
    const auto away = static_cast<std::int64_t>(Saturate::AddInt32(0, seconds));
    if (accountData->ThreeSpeedShowTime() >= 1) {
        const std::int64_t left = accountData->ThreeSpeedShowTime() - away;
        if (left <= 0) {
            ResetThreeSpeed();
        } else {
            accountData->SetThreeSpeedShowTime(static_cast<std::int32_t>(left));
            Save();
        }
    }
    if (accountData->EnergyShowTime() >= 1) {
        const std::int64_t left = accountData->EnergyShowTime() - away;
        if (left <= 0) {
            ResetEnergy();
        } else {
            accountData->SetEnergyShowTime(static_cast<std::int32_t>(left));
            Save();
        }
    }
}

void AccountModel::UpdateGuide(bool finished) {
    if (accountData == nullptr) {
        return;
    }
    accountData->SetFinishGuide(finished);
    Save();
    if (finished) {
        GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::GuideFinish);
    }
}

void AccountModel::UpdateGrowLevel(EGrowLevel growLevel) {
    if (accountData == nullptr) {
        return;
    }
    accountData->SetGrowLevel(growLevel);
    GameEntry::Event().Fire(ObjectRef(accountData), UIEvent::RefreshRoleGrowLevel, accountData->Id());
    Save();
}

std::string AccountModel::GetBackup(EBackupType eType) {
    if (accountData == nullptr) {
        return {};
    }
    if (eType == EBackupType::Reset) {
        accountData->SetFinishGuide(false);
    }
    return Utility::JsonUtils::ToJson(accountData->ToJsonData());
}

void AccountModel::RestoreFromBackup(std::string_view jsonStr) {
    if (jsonStr.empty()) {
        return;
    }
    const Pooled<AccountData> kept = AcquirePooled<AccountData>();
    const JsonData json = Utility::JsonUtils::ToJsonObject(jsonStr);
    kept->Update(&json);
    if (accountData == nullptr) {
        return;
    }
    accountData->Restore(*kept);
    // Saved now rather than at the next coin tick, so a crash right after the restore keeps them.
    Save();
}

} // namespace brumbix
