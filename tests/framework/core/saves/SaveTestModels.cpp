/*
 * Registers the saved-game test models under ModelBase, with the names SaveTestModelNames hands to
 * ModelManager.
 */
#include "SaveTestModels.h"

#include "framework/core/typelookup/TypeRegistry.h"

namespace brumbix::test {

BRUMBIX_REGISTER_TYPE(ModelBase, SaveTestAccountModel);
BRUMBIX_REGISTER_TYPE(ModelBase, SaveTestKeeperModel);
BRUMBIX_REGISTER_TYPE(ModelBase, SaveTestItemModel);

} // namespace brumbix::test
