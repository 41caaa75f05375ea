#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"
#include "game/state/item/EItemSource.h"

#include <cstdint>

namespace brumbix {

// The record of one grant; its id is the local clock's ticks at the grant.
class ItemData final : public DataBase<std::uint64_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void ClearData() override;

    void Init(std::int32_t itemId, std::uint64_t itemCount, const DateTime& time, EItemSource source);

    std::int32_t ItemID() const { return m_ItemID; }
    std::uint64_t ItemCount() const { return m_ItemCount; }
    const DateTime& Time_Get() const { return m_TimeGet; }
    EItemSource Source() const { return m_Source; }

private:
    std::int32_t m_ItemID = -1;
    std::uint64_t m_ItemCount = 0;
    DateTime m_TimeGet;
    EItemSource m_Source = EItemSource::Max;
};

} // namespace brumbix
