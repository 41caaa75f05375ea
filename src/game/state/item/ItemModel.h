#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/RecordModel.h"
#include "game/state/item/ItemData.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

// The record of every grant (module Item) and the tap multiplier derived from them. Records are only
// ever added; the effect of a grant is its caller's.
class ItemModel final : public ModelBaseULong<ItemData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Item; }

    void OnInitData(std::string_view jsonStr) override;

    // Stores the grant under the clock's ticks (the next free tick when that one is taken) and returns
    // the id; nothing is stored while the records are not loaded.
    std::uint64_t AddItem(const ItemInfo& item, EItemSource source);
    // Recomputes the tap multiplier and queues UpdateClickCoinProduce.
    void ReCalCellProduceMultipleOnClick();
    // The sum of every tap-multiplier grant, at least 1.
    std::uint64_t CellProduceMultipleOnClick() const { return m_CellProduceMultipleOnClick; }

private:
    void CalculateCellProduceMultiple();

    std::uint64_t m_CellProduceMultipleOnClick = 1;
};

} // namespace brumbix
