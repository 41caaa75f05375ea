#pragma once

#include "game/state/task/ETaskConditionType.h"

namespace brumbix {

class TaskLogicData;

// A pooled tracker of the class that watches `type`, or null for a type without a class. The trackers
// read the models they watch, so they and this factory live above the models, in game/state/condition.
TaskLogicData* AcquireTaskLogic(ETaskConditionType type);

} // namespace brumbix
