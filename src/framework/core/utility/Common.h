#pragma once

#include "framework/core/utility/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace brumbix::Utility {

// Short texts for balances and countdowns: compact numbers with a magnitude suffix, clock-style durations.
class Common final {
public:
    Common() = delete;

    static constexpr std::uint64_t Thousand = 1000ULL;
    static constexpr std::uint64_t Million = 1000000ULL;
    static constexpr std::uint64_t Billion = 1000000000ULL;
    static constexpr std::uint64_t Trillion = 1000000000000ULL;
    static constexpr std::uint64_t Quadrillion = 1000000000000000ULL;
    static constexpr std::uint64_t Gigabit = 1000000000000000000ULL;
    static Decimal SGigabit() { return Decimal::FromParts(false, PowerOfTen(21), 0); }

    // "1.23K": two decimals at most, fewer when they are zeros.
    static std::string FormatNumber(double number);
    // "1.234K": three decimals at most, cut to five characters.
    static std::string FormatNumber(const Decimal& number);

    // "hh:mm:ss" with the hours counting whole days ("25:00:00").
    static std::string FormatTime(std::int32_t seconds);
    static std::string FormatTime(std::uint32_t seconds);

    // The icon sprite of a currency: 1 coins, 2 diamonds; any other the empty text.
    static std::string_view GetBuyMoneyIcon(int moneyType);
    template <class E>
    requires std::is_enum_v<E>
    static std::string_view GetBuyMoneyIcon(E moneyType) {
        return GetBuyMoneyIcon(static_cast<int>(moneyType));
    }

    // True for a text that starts with "{" and ends with "}", or starts with "[" and ends with "]".
    static bool IsJson(std::string_view jsonData);
};

} // namespace brumbix::Utility
