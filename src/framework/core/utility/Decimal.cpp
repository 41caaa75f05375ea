#include "framework/core/utility/Decimal.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace brumbix {

DecimalMagnitude PowerOfTen(int exponent) {
    DecimalMagnitude p = 1;
    for (int i = 0; i < exponent; ++i) {
        p *= 10;
    }
    return p;
}

std::string MagnitudeText(DecimalMagnitude magnitude) {
    if (magnitude == 0) {
        return "0";
    }
    char buffer[40];
    int n = 0;
    while (magnitude > 0) {
        buffer[n++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(n));
    while (n > 0) {
        out += buffer[--n];
    }
    return out;
}

Decimal Decimal::FromParts(bool negative, DecimalMagnitude magnitude, int scale) {
    // Beyond the finest decimal the value is rounded, half away from zero.
    while (scale > kMaxScale) {
        const bool up = magnitude % 10 >= 5;
        magnitude = magnitude / 10 + (up ? 1 : 0);
        --scale;
    }
    while (scale > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    if (scale < 0) {
        scale = 0;
    }
    Decimal d;
    d.m_Magnitude = magnitude > kMaxMagnitude ? kMaxMagnitude : magnitude;
    d.m_Negative = negative && d.m_Magnitude != 0;
    d.m_Scale = d.m_Magnitude == 0 ? 0 : scale;
    return d;
}

Decimal Decimal::FromDouble(double value) {
    if (std::isnan(value) || value == 0.0) {
        return Decimal();
    }
    const bool negative = value < 0;
    // "d.dddddddddddddde+XX": the 15 significant digits and the power of ten of the first one.
    const std::string text = fmt::format("{:.14e}", std::fabs(value));
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    DecimalMagnitude digits = 0;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits = digits * 10 + static_cast<DecimalMagnitude>(text[i] - '0');
        }
    }
    const int shift = exponent - 14;
    if (shift >= 0) {
        // 10^29 and above cannot be held; saturate rather than overflow.
        if (exponent >= 29) {
            return FromParts(negative, kMaxMagnitude, 0);
        }
        return FromParts(negative, digits * PowerOfTen(shift), 0);
    }
    return FromParts(negative, digits, -shift);
}

double Decimal::ToDouble() const {
    const double v = static_cast<double>(m_Magnitude) / std::pow(10.0, m_Scale);
    return m_Negative ? -v : v;
}

std::string Decimal::ToString() const {
    std::string digits = MagnitudeText(m_Magnitude);
    if (m_Scale > 0) {
        const auto scale = static_cast<std::size_t>(m_Scale);
        if (digits.size() <= scale) {
            digits.insert(0, scale + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - scale, 1, '.');
    }
    return m_Negative ? "-" + digits : digits;
}

} // namespace brumbix
