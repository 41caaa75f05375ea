/*
 * Registers InvoiceModel under ModelBase in the type registry.
 */
#include "game/state/game/InvoiceModel.h"

#include "framework/core/typelookup/TypeRegistry.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, InvoiceModel);

} // namespace brumbix
