/*
 * Passes the game state's analytics reports on to the platform facade one to one, so callers need
 * not include the platform header themselves.
 */
#include "game/state/services/StateReports.h"

#include "platform/facade/PlatformManager.h"

namespace brumbix {

void StateReports::DiamondAdd(std::uint64_t count) {
    PlatformManager::GetInstance().LogEventDiamondAdd(count);
}

void StateReports::DiamondCost(std::uint64_t count) {
    PlatformManager::GetInstance().LogEventDiamondCost(count);
}

void StateReports::PackCar(int index, int roleId) {
    PlatformManager::GetInstance().LogEventPackCar(index, roleId);
}

} // namespace brumbix
