#pragma once

#include <cmath>

namespace brumbix {

// The wheel's turn from the cell it points at to the winning one: always forward, five full turns plus
// 1 to 16 cells, and the wheel's z angle at the end (the z angle decreases as the wheel turns).
struct SpinPath {
    static constexpr int kCells = 16;
    static constexpr float kCellAngle = 360.0f / kCells;
    static constexpr float kExtraTurns = 1800.0f;

    static int Steps(int current, int target) { return target + kCells - (current % kCells); }
    static float MaxAngle(int current, int target) {
        return kCellAngle * Steps(current, target) + kExtraTurns;
    }
    // The remainder of (startZ - turned) by 360, with the sign of the dividend.
    static float ZAfter(float startZ, float turned) { return std::fmod(startZ - turned, 360.0f); }
};

} // namespace brumbix
