#pragma once

#include "framework/core/model/Pooled.h"
#include "framework/core/pool/IReference.h"

#include <cstdint>
#include <vector>

namespace brumbix {

// One item pair of a reward, price or unlock condition: an item id and a count. Pooled.
class ItemInfo final : public IReference {
public:
    ItemInfo& Init(std::int32_t itemId, std::uint64_t itemCount) {
        m_ItemId = itemId;
        m_ItemCount = itemCount;
        return *this;
    }
    void Clear() override {
        m_ItemId = 0;
        m_ItemCount = 0;
    }

    std::int32_t ItemId() const { return m_ItemId; }
    std::uint64_t ItemCount() const { return m_ItemCount; }

private:
    std::int32_t m_ItemId = 0;
    std::uint64_t m_ItemCount = 0;
};

// Pairs taken from the pool; they go back when the list lets them go.
using ItemList = std::vector<Pooled<ItemInfo>>;

} // namespace brumbix
