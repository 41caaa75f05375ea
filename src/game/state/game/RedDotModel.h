#pragma once

#include "framework/core/model/RecordModel.h"

namespace brumbix {

// The record type of the red-dot module: an id and nothing else.
class RedDotData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override { SetId(ExtendJsonData::GetInt(jsonData, "Id")); }
    void ClearData() override { SetId(0); }
};

// The red-dot module: a model that adds nothing and never holds a record.
class RedDotModel final : public ModelBaseInt<RedDotData> {
public:
    EModuleType ModuleType() const override { return EModuleType::RedDot; }
};

} // namespace brumbix
