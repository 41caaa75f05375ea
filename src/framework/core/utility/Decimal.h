#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace brumbix {

__extension__ typedef unsigned __int128 DecimalMagnitude;

// An exact decimal number: sign, magnitude and a count of decimals (0 to 28), kept without trailing
// zeros. Balances such as diamonds and production speeds are shown through it with up to three decimals,
// so that large integers keep every digit where a double would not.
class Decimal {
public:
    static constexpr int kMaxScale = 28;
    // The largest magnitude, 2^96 - 1 (about 7.9 x 10^28); larger values saturate to it.
    static constexpr DecimalMagnitude kMaxMagnitude = (DecimalMagnitude(1) << 96) - 1;

    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr explicit Decimal(T value)
        : m_Negative(value < 0),
          m_Magnitude(value < 0 ? DecimalMagnitude(0) - static_cast<DecimalMagnitude>(value)
                                : static_cast<DecimalMagnitude>(value)) {}

    // The double rounded to 15 significant digits; NaN gives 0 and values out of range saturate.
    static Decimal FromDouble(double value);
    // magnitude x 10^-scale, normalised.
    static Decimal FromParts(bool negative, DecimalMagnitude magnitude, int scale);

    bool IsNegative() const { return m_Negative; }
    DecimalMagnitude Magnitude() const { return m_Magnitude; }
    int Scale() const { return m_Scale; }
    double ToDouble() const;

    // The plain text: digits, and a point with the decimals when there are any ("-12.5", "1000").
    std::string ToString() const;

    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    bool m_Negative = false;
    DecimalMagnitude m_Magnitude = 0;
    int m_Scale = 0;
};

// 10^exponent for exponent 0..38.
DecimalMagnitude PowerOfTen(int exponent);
// The decimal digits of a magnitude.
std::string MagnitudeText(DecimalMagnitude magnitude);

} // namespace brumbix
