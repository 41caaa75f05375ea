/*
 * Turns a record into JSON text and passes it to ModelManager, the route the create controls share
 * for saving.
 */
#include "game/flow/create/NewGameRecords.h"

#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

void SaveNewRecord(EModuleType moduleType, const JsonData& record) {
    GameEntry::Model().UpdateModelData(moduleType, Utility::JsonUtils::ToJson(record));
}

} // namespace brumbix
