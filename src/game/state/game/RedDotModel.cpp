/*
 * Registers RedDotModel under ModelBase in the type registry.
 */
#include "game/state/game/RedDotModel.h"

#include "framework/core/typelookup/TypeRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, RedDotModel);

} // namespace brumbix
