#pragma once

#include <cstdint>

namespace brumbix {

// The analytics reports the game state sends through the platform facade.
class StateReports final {
public:
    StateReports() = delete;

    static void DiamondAdd(std::uint64_t count);
    static void DiamondCost(std::uint64_t count);
    // A role passed the index-th tenth of its build.
    static void PackCar(int index, int roleId);
};

} // namespace brumbix
