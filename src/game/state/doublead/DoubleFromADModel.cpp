/*
 * Makes sure the doubled shop row has its record and supplies the daily allowance that the records
 * themselves do not know.
 */
#include "game/state/doublead/DoubleFromADModel.h"

#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, DoubleFromADModel);

void DoubleFromADModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<DoubleFromADData>::OnInitData(jsonStr);
    if (Get(kDoubleShopId) == nullptr) {
        const Pooled<DoubleFromADData> fresh = AcquirePooled<DoubleFromADData>();
        fresh->SetId(kDoubleShopId);
        fresh->Init(kCountPerDay);
        GameEntry::Model().UpdateModelData(ModuleType(), Utility::JsonUtils::ToJson(fresh->ToJsonData()));
    }
    // A record just made carries the current time and keeps its count; one loaded from an earlier
    // day is refilled here.
    ResetOnZero();
}

void DoubleFromADModel::ResetOnZero() {
    for (DoubleFromADData* record : GetAll()) {
        record->ResetOnZero(kCountPerDay);
        SaveData(record);
    }
}

std::int32_t DoubleFromADModel::GetDoubleCount() const {
    const DoubleFromADData* record = Get(kDoubleShopId);
    // A count below 0 in loaded data is reported as 0.
    return record != nullptr && record->CountRemain() > 0 ? record->CountRemain() : 0;
}

} // namespace brumbix
