#include "game/state/game/StateReports.h"

namespace brumbix {

// The platform facade that carries these reports to analytics is not part of this build yet; until it is,
// the reports are dropped, as they are whenever analytics is off.
void StateReports::DiamondAdd(std::uint64_t count) {
    (void)count;
}

void StateReports::DiamondCost(std::uint64_t count) {
    (void)count;
}

void StateReports::PackCar(int index, int roleId) {
    (void)index;
    (void)roleId;
}

} // namespace brumbix
