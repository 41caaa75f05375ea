/*
 * Adds grant records and keeps a tap multiplier summed from them. The sum is taken at load and in
 * ReCalCellProduceMultipleOnClick; AddItem does not take it, so a caller that adds a multiplier
 * grant has to ask for the recount.
 */
#include "game/state/item/ItemModel.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/event/EventID.h"
#include "game/state/item/EItemType.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, ItemModel);

void ItemModel::OnInitData(std::string_view jsonStr) {
    ModelBaseULong<ItemData>::OnInitData(jsonStr);
    CalculateCellProduceMultiple();
}

std::uint64_t ItemModel::AddItem(const ItemInfo& item, EItemSource source) {
    // This record only supplies the JSON passed to UpdateModelData and is not itself added to the
    // model here.
    const Pooled<ItemData> record = AcquirePooled<ItemData>();
    const DateTime now = DateTime::Now();
    auto id = static_cast<std::uint64_t>(now.Ticks());
    // Two grants in one tick would share a record; the later one takes the next free tick.
    while (Get(id) != nullptr) {
        ++id;
    }
    record->SetId(id);
    record->Init(item.ItemId(), item.ItemCount(), now, source);
    GameEntry::Model().UpdateModelData(ModuleType(), Utility::JsonUtils::ToJson(record->ToJsonData()));
    return id;
}

void ItemModel::ReCalCellProduceMultipleOnClick() {
    CalculateCellProduceMultiple();
    GameEntry::Event().Fire(ObjectRef(this), EventID::UpdateClickCoinProduce, -1);
}

void ItemModel::CalculateCellProduceMultiple() {
    std::uint64_t sum = 0;
    for (const ItemData* record : GetAll()) {
        if (record->ItemID() == static_cast<int>(EItemType::CellProduceMultipleOnClick)) {
            sum = Saturate::Add(sum, record->ItemCount());
        }
    }
    // Grants of 2 and 3 give 5; with none the sum is 0 and becomes 1, so multiplying by it leaves
    // an amount as it is.
    m_CellProduceMultipleOnClick = sum < 1 ? 1 : sum;
}

} // namespace brumbix
