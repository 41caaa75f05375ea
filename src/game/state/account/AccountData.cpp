/*
 * Loads, writes and clears the account record and does its balance arithmetic. Balances are not
 * stored: they are derived from running totals of what was produced and spent, so the methods here
 * move totals. Except for UpdateBuyLimitGiftTime, which saves through AccountModel, changes stay
 * in memory until a caller saves them. A new saved field needs a place in UpdateData, WriteFields
 * and ClearData alike.
 */
#include "game/state/account/AccountData.h"

#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/account/AccountModel.h"

namespace brumbix {

// Overwrites the saved fields from JSON. The two interval counters and the online time are left as
// they are, so loading into a used record keeps their old values unless ClearData ran first.
void AccountData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_DeviceId = ExtendJsonData::GetString(jsonData, "DeviceId");
    m_CoinCostTotal = ExtendJsonData::GetDouble(jsonData, "CoinCostTotal");
    m_CoinProduceTotal = ExtendJsonData::GetDouble(jsonData, "CoinProduceTotal");
    m_DiamondCostTotal = ExtendJsonData::GetULong(jsonData, "DiamondCostTotal");
    m_DiamondProduceTotal = ExtendJsonData::GetULong(jsonData, "DiamondProduceTotal");
    m_DiamondFromShopCostTotal = ExtendJsonData::GetULong(jsonData, "DiamondFromShopCostTotal");
    m_DiamondFromShopProduceTotal = ExtendJsonData::GetULong(jsonData, "DiamondFromShopProduceTotal");
    m_CurrentRoleId = ExtendJsonData::GetInt(jsonData, "CurrentRoleId");
    m_DoubleSpeedTime = ExtendJsonData::GetInt(jsonData, "DoubleSpeedTime");
    m_ThreeSpeedTime = ExtendJsonData::GetInt(jsonData, "ThreeSpeedTime");
    m_ThreeSpeedShowTime = ExtendJsonData::GetInt(jsonData, "ThreeSpeedShowTime");
    m_EnergyShowTime = ExtendJsonData::GetInt(jsonData, "EnergyShowTime");
    m_IsFinishGuide = ExtendJsonData::GetBoolean(jsonData, "IsFinishGuide");
    // The online seconds are not read back: they count from 0 at every start.
    m_GrowLevel = ExtendJsonData::GetEnum<EGrowLevel>(jsonData, "GrowLevel");
    // None is not kept as a step: it becomes Ten, the value a new or cleared record has.
    if (m_GrowLevel == EGrowLevel::None) {
        m_GrowLevel = EGrowLevel::Ten;
    }
    m_RegisterData = ExtendJsonData::GetDateTime(jsonData, "RegisterData");
    m_LastBuyLimitGiftTime = ExtendJsonData::GetInt(jsonData, "LastBuyLimitGiftTime");
}

void AccountData::WriteData(JsonData& jsonData) const {
    JsonFieldWriter out(jsonData);
    WriteFields(out);
}

void AccountData::ClearData() {
    SetId(0);
    m_DeviceId.clear();
    m_CoinCostTotal = 0.0;
    m_CoinProduceTotal = 0.0;
    m_DiamondCostTotal = 0;
    m_DiamondProduceTotal = 0;
    m_DiamondFromShopCostTotal = 0;
    m_DiamondFromShopProduceTotal = 0;
    m_CurrentRoleId = 0;
    m_DoubleSpeedTime = 0;
    m_ThreeSpeedTime = 0;
    m_ThreeSpeedShowTime = 0;
    m_EnergyShowTime = 0;
    m_IsFinishGuide = false;
    m_OnlineTotalTime = 0;
    m_GrowLevel = EGrowLevel::Ten;
    m_RegisterData = DateTime();
    m_LastBuyLimitGiftTime = 0;
    m_EnergyIntervalTime = 0;
    m_ThreeSpeedIntervalTime = 0;
}

std::uint64_t AccountData::FreeDiamond() const {
    // The totals are unsigned, so a plain subtraction would wrap to a huge balance if more had
    // been spent than produced; this gives 0 instead.
    return Saturate::Sub(m_DiamondProduceTotal, m_DiamondCostTotal);
}

std::uint64_t AccountData::CurrentDiamond() const {
    return Saturate::Add(FreeDiamond(),
                         Saturate::Sub(m_DiamondFromShopProduceTotal, m_DiamondFromShopCostTotal));
}

void AccountData::AddCoinProduce(double amount) {
    m_CoinProduceTotal += amount;
    // Folding leaves the balance unchanged: 100 produced and 30 spent, plus 50 new, becomes 120
    // produced and 0 spent.
    if (m_CoinCostTotal > 0) {
        m_CoinProduceTotal -= m_CoinCostTotal;
        m_CoinCostTotal = 0;
    }
}

void AccountData::AddCoinCost(double amount) {
    m_CoinCostTotal += amount;
}

void AccountData::AddDiamondProduce(std::uint64_t amount) {
    m_DiamondProduceTotal = Saturate::Add(m_DiamondProduceTotal, amount);
}

void AccountData::AddDiamondFromShopProduce(std::uint64_t amount) {
    m_DiamondFromShopProduceTotal = Saturate::Add(m_DiamondFromShopProduceTotal, amount);
}

// With 30 free and 50 bought, a cost of 45 empties the free pool and takes 15 from the bought one.
// A cost of 100 empties both, and the 20 left over are recorded nowhere and not reported, so a
// caller that must refuse such a purchase has to compare with CurrentDiamond first.
void AccountData::AddDiamondCost(std::uint64_t amount) {
    const std::uint64_t free = FreeDiamond();
    if (free >= amount) {
        // Cannot overflow: the amount fits in what is left, so the cost total stays within the
        // produced total.
        m_DiamondCostTotal += amount;
        return;
    }
    // Setting the cost equal to production is what brings the free pool to exactly 0.
    m_DiamondCostTotal = m_DiamondProduceTotal;
    // The bought pool pays the rest, as far as it holds.
    const std::uint64_t rest = amount - free;
    const std::uint64_t bought = Saturate::Sub(m_DiamondFromShopProduceTotal, m_DiamondFromShopCostTotal);
    m_DiamondFromShopCostTotal += rest < bought ? rest : bought;
}

void AccountData::AddDoubleSpeedTime(std::int32_t seconds) {
    m_DoubleSpeedTime = Saturate::AddInt32(m_DoubleSpeedTime, seconds);
}

void AccountData::SubDoubleSpeed() {
    // Takes one second off and stops at 0; a negative time also becomes 0.
    m_DoubleSpeedTime = m_DoubleSpeedTime > 1 ? m_DoubleSpeedTime - 1 : 0;
}

void AccountData::AddThreeSpeedTime(std::int32_t seconds) {
    m_ThreeSpeedTime = Saturate::AddInt32(m_ThreeSpeedTime, seconds);
}

void AccountData::SubThreeSpeed() {
    m_ThreeSpeedTime = m_ThreeSpeedTime > 1 ? m_ThreeSpeedTime - 1 : 0;
}

void AccountData::AddOnlineTotalTime(std::int64_t seconds) {
    m_OnlineTotalTime += seconds;
}

void AccountData::UpdateBuyLimitGiftTime(std::int32_t date) {
    m_LastBuyLimitGiftTime = date;
    // Without an AccountModel the new date stays in memory only.
    if (AccountModel* model = GameEntry::Model().GetModel<AccountModel>()) {
        model->SaveData(this);
    }
}

void AccountData::Restore(const AccountData& other) {
    // Both bought totals are copied together because the bought balance is their difference.
    // Everything not named here, such as coins and free diamonds, keeps this record's own value.
    m_DiamondFromShopCostTotal = other.m_DiamondFromShopCostTotal;
    m_DiamondFromShopProduceTotal = other.m_DiamondFromShopProduceTotal;
    m_IsFinishGuide = other.m_IsFinishGuide;
}

} // namespace brumbix
