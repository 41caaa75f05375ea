#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"
#include "game/state/gift/EGiftStatus.h"
#include "game/state/gift/EGiftType.h"

#include <cstdint>
#include <string>

namespace brumbix {

class Tab_Shop;

// One limited-time gift (record id = its Shop row of Type 6): opened by its trigger parts, on offer for
// the row's TimeLimit seconds, then taken or run out. Each change is saved at once.
class GiftData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    // Binds the Shop row and reads the trigger part of its Trigger ("kind_roleSort_system_part").
    void InitTableData() override;
    void ClearData() override;
    void WriteData(JsonData& jsonData) const override;

    EGiftType GiftType() const { return m_GiftType; }
    EGiftStatus GiftStatus() const { return m_GiftStatus; }
    const DateTime& OpenTime() const { return m_OpenTime; }
    std::int32_t EventType() const { return m_EventType; }
    std::int32_t RoleId() const { return m_RoleId; }
    std::int32_t PartId() const { return m_PartId; }
    std::int32_t GiftPartId() const { return m_GiftPartId; }
    const Tab_Shop* GetTableData() const { return m_Table; }

    // True while the gift is open and in time; an open gift past its time runs out here.
    bool IsShow();
    // Opens the gift (again) from now, for the part whose event opened it.
    void Unlock(std::int32_t partId);
    // Taken: only an open gift.
    void Finish();
    void Reset();

    // The seconds left as a clock text; "0" once the time is up or without a row.
    std::string GetTimeLimitStr() const;
    // The localized name of the part that opened the gift; empty when there is no such part.
    std::string GetPartName() const;
    std::int32_t GetMoneyType() const;
    float GetMoneyCount() const;
    std::int32_t GetSort() const;
    // A new pair of the row's goods; null without a row or goods.
    Pooled<ItemInfo> GetRewards() const;
    // The goods, doubled for reward type 1 (a watched advert).
    Pooled<ItemInfo> GetRealRewards(std::int32_t rewardType) const;

    // Plain setters; nothing is saved.
    void SetGiftType(EGiftType giftType) { m_GiftType = giftType; }
    void SetGiftStatus(EGiftStatus giftStatus) { m_GiftStatus = giftStatus; }

private:
    // Seconds since OpenTime, with the fraction.
    double ElapsedSeconds() const;
    void Save();

    EGiftType m_GiftType = EGiftType::None;
    EGiftStatus m_GiftStatus = EGiftStatus::None;
    DateTime m_OpenTime;
    std::int32_t m_EventType = 0;
    std::int32_t m_RoleId = 0;
    std::int32_t m_PartId = 0;
    std::int32_t m_GiftPartId = 0;
    const Tab_Shop* m_Table = nullptr;
};

} // namespace brumbix
