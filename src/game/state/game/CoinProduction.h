#pragma once

#include <cstdint>

namespace brumbix {

// The one coin rule, which the coin control stores in the live state: coins per second from the unlocked
// parts of every role, the owned refits and the base rate, times the prestige multiplier; coins per tap
// from the tap skill times the tap multiplier of the items. Both truncate to whole coins and saturate.
class CoinProduction final {
public:
    CoinProduction() = delete;

    // The base rate in coins per second, from the Define table.
    static std::int32_t BaseProduce();
    static std::uint64_t CoinsPerSecond();
    // The control reads the base rate once on entry and passes it here.
    static std::uint64_t CoinsPerSecond(std::int32_t baseProduce);
    static std::uint64_t CoinsPerTap();
    // What one tap is worth before the item multiplier, by the number type of the tap skill's current
    // effect row: 1 pays the effect, 2 is a factor 1 + effect / 10000 on one coin, any other type pays 0.
    static std::uint64_t TapBase(std::int32_t numberType, std::int64_t effect);
    // The parts' share of the coins per second, before the prestige multiplier.
    static double PartsProduce();
    // The refits' share, through the refit model's IRefitProduce; 0 without one.
    static double RefitsProduce();
};

} // namespace brumbix
