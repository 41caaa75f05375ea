#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/account/AccountData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brumbix {

// The model of the account record (module Account). Every rule that earns or spends goes through it: it
// changes the record, queues the change's event with the record as sender and saves the record at once.
// The model does not check that a spend fits the balance; callers compare first.
class AccountModel final : public ModelBaseInt<AccountData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Account; }

    void OnInitData(std::string_view jsonStr) override;
    void OnUpdateData(std::string_view jsonStr) override;
    void OnDeInit() override;

    AccountData* GetAccountData() const { return m_AccountData; }

    double GetCurrentCoin() const;
    double GetCoinProduce() const;
    std::uint64_t GetCurrentDiamond() const;
    std::string GetCurrentCoinStr() const;
    std::string GetCurrentDiamondStr() const;

    void AddCoinProduce(double amount);
    void AddCoinCost(double amount);
    void AddDiamondProduce(std::uint64_t amount);
    void AddDiamondFromShopProduce(std::uint64_t amount);
    void AddDiamondCost(std::uint64_t amount);

    std::int32_t GetCurrentRoleId() const;
    // Stores the current role's id (GameModel::RefreshCurrentRole makes a role current); nothing while the
    // record is missing.
    void SetCurrentRoleId(std::int32_t roleId);

    bool IsDoubleSpeed() const { return GetDoubleSpeedTime() > 0; }
    std::int32_t GetDoubleSpeedTime() const {
        return m_AccountData != nullptr ? m_AccountData->DoubleSpeedTime() : 0;
    }
    void AddDoubleSpeedTime(std::int32_t seconds);
    void SubDoubleSpeed();
    bool IsThreeSpeed() const { return m_AccountData != nullptr && m_AccountData->ThreeSpeedTime() > 0; }
    void AddThreeSpeedTime(std::int32_t seconds);
    void SubThreeSpeed();

    // Adds online seconds, then ticks the energy and triple-speed offers.
    void UpdateOnlineTotalTime(std::int64_t seconds);
    std::int64_t GetOnlineTotalTime() const {
        return m_AccountData != nullptr ? m_AccountData->OnlineTotalTime() : 0;
    }
    bool IsShowEnergy() const { return m_AccountData != nullptr && m_AccountData->EnergyShowTime() > 0; }
    bool IsShowThreeSpeed() const {
        return m_AccountData != nullptr && m_AccountData->ThreeSpeedShowTime() > 0;
    }
    void ResetEnergy();
    void ResetThreeSpeed();
    // Counts the seconds spent away off the shown offers.
    void OnlineCalcOutTime(std::int64_t seconds);

    void UpdateGuide(bool finished);
    void UpdateGrowLevel(EGrowLevel growLevel);
    EGrowLevel GetGrowLevel() const {
        return m_AccountData != nullptr ? m_AccountData->GrowLevel() : EGrowLevel::Ten;
    }

    std::string GetBackup(EBackupType eType) override;
    void RestoreFromBackup(std::string_view jsonStr) override;

    // The account is missing: logs the fixed Error text and answers true.
    bool IsMissing() const;

private:
    void Save() { SaveData(m_AccountData); }
    void TakeFirstRecord();

    AccountData* m_AccountData = nullptr;
};

} // namespace brumbix
