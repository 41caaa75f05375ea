/*
 * Registers MainScreenProbeWindow with the UI, so it can be opened by name.
 */
#include "MainScreenFixture.h"

namespace brumbix::test {

BRUMBIX_REGISTER_UI(MainScreenProbeWindow);

} // namespace brumbix::test
