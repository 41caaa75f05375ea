#pragma once

#include "framework/core/json/JsonData.h"
#include "framework/core/model/EModuleType.h"

namespace brumbix {

// Hands one new record, as its JSON text, to the model of its module, which adds or updates it and saves.
void SaveNewRecord(EModuleType moduleType, const JsonData& record);

} // namespace brumbix
