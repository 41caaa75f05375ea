/*
 * Turns numbers, durations and money types into display text, and tests text for the outer shape
 * of JSON. Both FormatNumber overloads take the first matching row of kMagnitudes and append its
 * suffix, but the double one rounds to two decimals, while the Decimal one works on whole numbers
 * and limits the length.
 */
#include "framework/core/utility/Common.h"

#include "framework/core/utility/TextFormat.h"

#include <array>

namespace brumbix::Utility {
namespace {

struct Magnitude {
    int exponent;
    std::string_view suffix;
};

// Kept from large to small, since the search stops at the first threshold reached.
constexpr std::array<Magnitude, 7> kMagnitudes = {{
    {21, "S"},
    {18, "Qs"},
    {15, "Q"},
    {12, "T"},
    {9, "B"},
    {6, "M"},
    {3, "K"},
}};

// Indexed by exponent, so it must reach the largest one in kMagnitudes.
constexpr std::array<double, 22> kDoublePowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21};

// Hours do not wrap at 24: 90000 gives "25:00:00", and -5 gives "-00:00:05". The 64-bit parameter
// lets the smallest 32-bit value be negated without overflow.
std::string TimeText(std::int64_t seconds) {
    const bool negative = seconds < 0;
    const std::int64_t s = negative ? -seconds : seconds;
    return Format(negative ? "-{0:00}:{1:00}:{2:00}" : "{0:00}:{1:00}:{2:00}", s / 3600, s / 60 % 60, s % 60);
}

} // namespace

std::string Common::FormatNumber(double number) {
    double divisor = 1.0;
    std::string_view suffix;
    for (const Magnitude& m : kMagnitudes) {
        if (number >= kDoublePowers[static_cast<std::size_t>(m.exponent)]) {
            divisor = kDoublePowers[static_cast<std::size_t>(m.exponent)];
            suffix = m.suffix;
            break;
        }
    }
    const double v = number / divisor;
    std::string text = FormatFixed(v, 2);
    const std::size_t n = text.size();
    // 1234 gives "1.23K", 1500 goes from "1.50" to "1.5K" and 2000 from "2.00" to "2K". Negative
    // numbers reach no threshold and get no suffix.
    if (n >= 3 && text[n - 3] == '.' && text[n - 1] == '0') {
        if (text[n - 2] != '0') {
            text = FormatFixed(v, 1);
        } else {
            text.resize(n - 3);
        }
    }
    text += suffix;
    return text;
}

std::string Common::FormatNumber(const Decimal& number) {
    const DecimalMagnitude magnitude = number.Magnitude();
    const int scale = number.Scale();
    const Magnitude* picked = nullptr;
    if (!number.IsNegative()) {
        // The value is magnitude / 10^scale, so each threshold is scaled up too: 1234567.8 is
        // 12345678 at scale 1 and is tested for "M" against 10^7.
        for (const Magnitude& m : kMagnitudes) {
            // Past 10^38 no held magnitude can reach the threshold.
            if (m.exponent + scale <= 38 && magnitude >= PowerOfTen(m.exponent + scale)) {
                picked = &m;
                break;
            }
        }
    }
    if (picked == nullptr) {
        return number.ToString();
    }
    const DecimalMagnitude divisor = PowerOfTen(picked->exponent + scale);
    std::string text;
    if (magnitude % divisor == 0) {
        text = MagnitudeText(magnitude / divisor);
    } else {
        // Three decimals, half away from zero, then the trailing zeros go.
        const DecimalMagnitude unit = PowerOfTen(picked->exponent + scale - 3);
        // For 1234567.8 the unit is 10^4, which gives 1234; the remainder 5678 rounds it up to
        // 1235, shown as "1.235M".
        DecimalMagnitude thousandths = magnitude / unit;
        if ((magnitude % unit) * 2 >= unit) {
            ++thousandths;
        }
        text = MagnitudeText(thousandths / 1000);
        std::string fraction = MagnitudeText(thousandths % 1000);
        // Restores leading zeros, so that 5 thousandths read "005" and not "5".
        fraction.insert(0, 3 - fraction.size(), '0');
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.pop_back();
        }
        if (!fraction.empty()) {
            text += '.';
            text += fraction;
        }
    }
    // Five characters at most, but never fewer than the whole part: only decimals are cut, so that a
    // quotient of six digits or more (at "S") keeps its size.
    if (text.size() >= 6) {
        const std::size_t dot = text.find('.');
        if (dot == std::string::npos || dot >= 5) {
            text.resize(dot == std::string::npos ? text.size() : dot);
        } else {
            // Cuts without rounding: "123.457" becomes "123.4", and "1234.567" becomes "1234" so
            // that no bare point is left.
            text.resize(text[4] == '.' ? 4 : 5);
        }
    }
    text += picked->suffix;
    return text;
}

std::string Common::FormatTime(std::int32_t seconds) {
    return TimeText(seconds);
}

std::string Common::FormatTime(std::uint32_t seconds) {
    return TimeText(static_cast<std::int64_t>(seconds));
}

std::string_view Common::GetBuyMoneyIcon(int moneyType) {
    switch (moneyType) {
    case 1:
        return "ui-tubiao-qiyou1";
    case 2:
        return "ui-tubiao-zuanshi1";
    default:
        // Other money types give an empty view, which the caller must expect.
        return {};
    }
}

// Looks only at the first and last characters, so "{x}" passes and surrounding spaces make it
// fail.
bool Common::IsJson(std::string_view jsonData) {
    if (jsonData.empty()) {
        return false;
    }
    return (jsonData.front() == '{' && jsonData.back() == '}') ||
           (jsonData.front() == '[' && jsonData.back() == ']');
}

} // namespace brumbix::Utility
