#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/model/DataBase.h"

#include <cstdint>

namespace brumbix {

// One purchase in the shop, whatever its currency: the Shop row bought and when. The id is the caller's
// purchase id (the local clock's ticks, or the order id of a real-money purchase).
class ShopData final : public DataBase<std::uint64_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void ClearData() override;

    std::int32_t tableId() const { return m_TableId; }
    const DateTime& buyTime() const { return m_BuyTime; }

    void Init(std::int32_t tableId, const DateTime& buyTime) {
        m_TableId = tableId;
        m_BuyTime = buyTime;
    }

private:
    std::int32_t m_TableId = 0;
    DateTime m_BuyTime;
};

} // namespace brumbix
