#pragma once

#include <cstdint>

namespace brumbix {

// The coin rates the coin control recomputes: coins per second from the unlocked parts of every role,
// the owned refits and the base rate, times the prestige multiplier; coins per tap from the tap skill
// times the tap multiplier of the items. Both truncate to whole coins and saturate.
class CoinProduction final {
public:
    CoinProduction() = delete;

    static std::uint64_t CoinsPerSecond();
    static std::uint64_t CoinsPerTap();
    // The parts' share of the coins per second, before the prestige multiplier.
    static double PartsProduce();
    // The refits' share, through the refit model's IRefitProduce; 0 without one.
    static double RefitsProduce();
};

} // namespace brumbix
