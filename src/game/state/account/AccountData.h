#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/json/RecordWriter.h"
#include "framework/core/model/DataBase.h"
#include "game/state/enums/EGrowLevel.h"

#include <cstdint>
#include <string>

namespace brumbix {

// The one account record: the balances (coins as produced and spent doubles, diamonds as received and
// spent totals in a free and a bought pool), the role on screen, the boosts and offers, the tutorial
// flag, the upgrade step and two dates. The arithmetic lives here; AccountModel announces and saves.
class AccountData final : public DataBase<std::int32_t> {
public:
    static constexpr std::int32_t kAccountId = 1109;

    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    // The saved fields, in order, to either writer (RecordWriter or JsonFieldWriter).
    template <class Out>
    void WriteFields(Out& out) const {
        out("DeviceId", m_DeviceId);
        out("CoinCostTotal", m_CoinCostTotal);
        out("CoinProduceTotal", m_CoinProduceTotal);
        out("DiamondCostTotal", m_DiamondCostTotal);
        out("DiamondProduceTotal", m_DiamondProduceTotal);
        out("DiamondFromShopCostTotal", m_DiamondFromShopCostTotal);
        out("DiamondFromShopProduceTotal", m_DiamondFromShopProduceTotal);
        out("CurrentRoleId", m_CurrentRoleId);
        out("DoubleSpeedTime", m_DoubleSpeedTime);
        out("ThreeSpeedTime", m_ThreeSpeedTime);
        out("ThreeSpeedShowTime", m_ThreeSpeedShowTime);
        out("EnergyShowTime", m_EnergyShowTime);
        out("IsFinishGuide", m_IsFinishGuide);
        out("OnlineTotalTime", m_OnlineTotalTime);
        out("GrowLevel", static_cast<int>(m_GrowLevel));
        out("RegisterData", m_RegisterData);
        out("LastBuyLimitGiftTime", m_LastBuyLimitGiftTime);
    }
    void ClearData() override;

    const std::string& DeviceId() const { return m_DeviceId; }
    double CoinCostTotal() const { return m_CoinCostTotal; }
    double CoinProduceTotal() const { return m_CoinProduceTotal; }
    std::uint64_t DiamondCostTotal() const { return m_DiamondCostTotal; }
    std::uint64_t DiamondProduceTotal() const { return m_DiamondProduceTotal; }
    std::uint64_t DiamondFromShopCostTotal() const { return m_DiamondFromShopCostTotal; }
    std::uint64_t DiamondFromShopProduceTotal() const { return m_DiamondFromShopProduceTotal; }
    std::int32_t CurrentRoleId() const { return m_CurrentRoleId; }
    std::int32_t DoubleSpeedTime() const { return m_DoubleSpeedTime; }
    std::int32_t ThreeSpeedTime() const { return m_ThreeSpeedTime; }
    std::int32_t ThreeSpeedShowTime() const { return m_ThreeSpeedShowTime; }
    std::int32_t EnergyShowTime() const { return m_EnergyShowTime; }
    std::int32_t EnergyIntervalTime() const { return m_EnergyIntervalTime; }
    std::int32_t ThreeSpeedIntervalTime() const { return m_ThreeSpeedIntervalTime; }
    bool IsFinishGuide() const { return m_IsFinishGuide; }
    std::int64_t OnlineTotalTime() const { return m_OnlineTotalTime; }
    EGrowLevel GrowLevel() const { return m_GrowLevel; }
    const DateTime& RegisterData() const { return m_RegisterData; }
    std::int32_t LastBuyLimitGiftTime() const { return m_LastBuyLimitGiftTime; }

    // Coins: the balance is produced minus spent and is never clamped.
    double CurrentCoin() const { return m_CoinProduceTotal - m_CoinCostTotal; }
    // Diamonds left in both pools; neither pool counts below 0 and the sum saturates.
    std::uint64_t CurrentDiamond() const;
    std::uint64_t FreeDiamond() const;

    // Production folds the pending costs in, so after it the cost total is 0.
    void AddCoinProduce(double amount);
    void AddCoinCost(double amount);
    void AddDiamondProduce(std::uint64_t amount);
    void AddDiamondFromShopProduce(std::uint64_t amount);
    // Spends from the free pool first, then the bought pool; no pool goes below 0.
    void AddDiamondCost(std::uint64_t amount);
    void AddDoubleSpeedTime(std::int32_t seconds);
    void SubDoubleSpeed();
    void AddThreeSpeedTime(std::int32_t seconds);
    void SubThreeSpeed();
    void AddOnlineTotalTime(std::int64_t seconds);

    // The offers' counters, moved by AccountModel's once-a-second tick.
    void SetEnergyShowTime(std::int32_t seconds) { m_EnergyShowTime = seconds; }
    void SetEnergyIntervalTime(std::int32_t seconds) { m_EnergyIntervalTime = seconds; }
    void SetThreeSpeedShowTime(std::int32_t seconds) { m_ThreeSpeedShowTime = seconds; }
    void SetThreeSpeedIntervalTime(std::int32_t seconds) { m_ThreeSpeedIntervalTime = seconds; }
    void SetFinishGuide(bool finished) { m_IsFinishGuide = finished; }
    void SetGrowLevel(EGrowLevel growLevel) { m_GrowLevel = growLevel; }

    // For the account creation of game flow: none of these saves or fires.
    void SetDeviceId(std::string deviceId) { m_DeviceId = std::move(deviceId); }
    void SetCurrentRoleId(std::int32_t roleId) { m_CurrentRoleId = roleId; }
    void SetCointCount(std::uint64_t coins) { m_CoinProduceTotal = static_cast<double>(coins); }
    void SetDiamondCount(std::int32_t diamonds) {
        m_DiamondProduceTotal = diamonds > 0 ? static_cast<std::uint64_t>(diamonds) : 0;
    }
    void InitCreateData() {
        m_IsFinishGuide = false;
        m_OnlineTotalTime = 0;
    }
    void SetRegisterData() { m_RegisterData = DateTime::Now(); }

    // Sets the local date of the last limited-gift purchase (yyyyMMdd) and saves, without an event.
    void UpdateBuyLimitGiftTime(std::int32_t date);
    // Copies what an account keeps across a prestige or a reset: the bought diamonds and their spending,
    // and the tutorial flag.
    void Restore(const AccountData& other);

private:
    std::string m_DeviceId;
    double m_CoinCostTotal = 0.0;
    double m_CoinProduceTotal = 0.0;
    std::uint64_t m_DiamondCostTotal = 0;
    std::uint64_t m_DiamondProduceTotal = 0;
    std::uint64_t m_DiamondFromShopCostTotal = 0;
    std::uint64_t m_DiamondFromShopProduceTotal = 0;
    std::int32_t m_CurrentRoleId = 0;
    std::int32_t m_DoubleSpeedTime = 0;
    std::int32_t m_ThreeSpeedTime = 0;
    std::int32_t m_ThreeSpeedShowTime = 0;
    std::int32_t m_EnergyShowTime = 0;
    bool m_IsFinishGuide = false;
    std::int64_t m_OnlineTotalTime = 0;
    EGrowLevel m_GrowLevel = EGrowLevel::Ten;
    DateTime m_RegisterData;
    std::int32_t m_LastBuyLimitGiftTime = 0;
    // Counted while an offer is hidden; never saved.
    std::int32_t m_EnergyIntervalTime = 0;
    std::int32_t m_ThreeSpeedIntervalTime = 0;
};

} // namespace brumbix
