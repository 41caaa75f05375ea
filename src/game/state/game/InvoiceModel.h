#pragma once

#include "framework/core/model/RecordModel.h"

namespace brumbix {

// The record type of the invoice module: an id and nothing else.
class InvoiceData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override { SetId(ExtendJsonData::GetInt(jsonData, "Id")); }
    void ClearData() override { SetId(0); }
};

// The invoice module: a model that adds nothing and never holds a record.
class InvoiceModel final : public ModelBaseInt<InvoiceData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Invoice; }
};

} // namespace brumbix
