#include "framework/core/utility/TextFormat.h"

#include <cmath>
#include <optional>

namespace brumbix {
namespace {

constexpr std::size_t kMaxIndexDigits = 6;
constexpr std::size_t kMaxWidthDigits = 4;
constexpr int kMaxDecimals = 99;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of 1..maxDigits decimal digits filling all of `text`.
std::optional<int> ParseCount(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string IntegerText(const FormatArg& arg, bool& negative) {
    if (arg.kind == FormatArg::Kind::Signed) {
        negative = arg.signedValue < 0;
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(arg.signedValue)
                                                 : static_cast<std::uint64_t>(arg.signedValue);
        return fmt::format("{}", magnitude);
    }
    negative = false;
    return fmt::format("{}", arg.unsignedValue);
}

void PadDigits(std::string& digits, std::size_t minimum) {
    if (digits.size() < minimum) {
        digits.insert(0, minimum - digits.size(), '0');
    }
}

// The number shaped by the format after the colon, or nothing when that format is not one we know.
std::optional<std::string> ShapeNumber(const FormatArg& arg, std::string_view spec) {
    const bool real = arg.kind == FormatArg::Kind::Real;
    const char head = spec.front();
    if (head == 'F' || head == 'f' || head == 'D' || head == 'd') {
        int count = head == 'F' || head == 'f' ? 2 : 0;
        if (spec.size() > 1) {
            const auto parsed = ParseCount(spec.substr(1), 2);
            if (!parsed) {
                return std::nullopt;
            }
            count = *parsed;
        }
        if (head == 'F' || head == 'f') {
            if (real) {
                return FormatFixed(arg.realValue, count);
            }
            bool negative = false;
            std::string text = IntegerText(arg, negative);
            if (count > 0) {
                text += '.';
                text.append(static_cast<std::size_t>(count), '0');
            }
            return negative ? "-" + text : text;
        }
        if (real) {
            return std::nullopt;
        }
        bool negative = false;
        std::string text = IntegerText(arg, negative);
        PadDigits(text, static_cast<std::size_t>(count));
        return negative ? "-" + text : text;
    }
    // Custom patterns of zeros: "00" pads to two digits, "0.0" keeps one decimal.
    const std::size_t dot = spec.find('.');
    const std::string_view whole = spec.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view() : spec.substr(dot + 1);
    const auto allZeros = [](std::string_view s) {
        return s.find_first_not_of('0') == std::string_view::npos;
    };
    if (whole.empty() || !allZeros(whole) ||
        (dot != std::string_view::npos && (fraction.empty() || !allZeros(fraction))) ||
        fraction.size() > static_cast<std::size_t>(kMaxDecimals)) {
        return std::nullopt;
    }
    std::string text;
    bool negative = false;
    if (real) {
        text = FormatFixed(arg.realValue, static_cast<int>(fraction.size()));
        if (!text.empty() && text.front() == '-') {
            negative = true;
            text.erase(0, 1);
        }
        if (!IsDigit(text.front())) {
            return negative ? "-" + text : text; // Infinity, NaN
        }
        std::size_t intLen = text.find('.');
        intLen = intLen == std::string::npos ? text.size() : intLen;
        if (intLen < whole.size()) {
            text.insert(0, whole.size() - intLen, '0');
        }
    } else {
        text = IntegerText(arg, negative);
        PadDigits(text, whole.size());
        if (!fraction.empty()) {
            text += '.';
            text.append(fraction.size(), '0');
        }
    }
    return negative ? "-" + text : text;
}

struct Placeholder {
    std::size_t index = 0;
    int width = 0; // negative: left-aligned
    std::string_view spec;
};

std::optional<Placeholder> ParsePlaceholder(std::string_view inside) {
    Placeholder p;
    const std::size_t colon = inside.find(':');
    if (colon != std::string_view::npos) {
        p.spec = inside.substr(colon + 1);
        if (p.spec.empty()) {
            return std::nullopt;
        }
        inside = inside.substr(0, colon);
    }
    const std::size_t comma = inside.find(',');
    if (comma != std::string_view::npos) {
        std::string_view width = inside.substr(comma + 1);
        const bool left = !width.empty() && width.front() == '-';
        const auto parsed = ParseCount(left ? width.substr(1) : width, kMaxWidthDigits);
        if (!parsed) {
            return std::nullopt;
        }
        p.width = left ? -*parsed : *parsed;
        inside = inside.substr(0, comma);
    }
    const auto index = ParseCount(inside, kMaxIndexDigits);
    if (!index) {
        return std::nullopt;
    }
    p.index = static_cast<std::size_t>(*index);
    return p;
}

void AppendAligned(std::string& out, std::string_view text, int width) {
    const std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
    const std::size_t pad = text.size() < w ? w - text.size() : 0;
    if (width > 0) {
        out.append(pad, ' ');
    }
    out += text;
    if (width < 0) {
        out.append(pad, ' ');
    }
}

template <class ArgText>
void AppendFormatWith(std::string& out, std::string_view format, std::size_t count, ArgText argText) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                const auto p = ParsePlaceholder(format.substr(i + 1, close - i - 1));
                if (p && p->index < count) {
                    if (const auto text = argText(p->index, p->spec)) {
                        AppendAligned(out, *text, p->width);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        out += c;
        ++i;
    }
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    decimals = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    const double magnitude = std::fabs(value);
    // A tie (exactly half way between two results) needs |value| x 2 x 10^decimals to be an odd integer,
    // that is |value| x 2^(decimals + 1) odd, since 5^decimals is odd. Only then does the correctly
    // rounded text (ties to even) differ from rounding half away from zero.
    const double scaled = std::ldexp(magnitude, decimals + 1);
    const bool tie =
        scaled < 9007199254740992.0 && scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0;
    std::string out;
    if (!tie) {
        out = fmt::format("{:.{}f}", magnitude, decimals);
    } else {
        // A tie has few digits, so these are exact; round the last kept one up.
        out = fmt::format("{:.{}f}", magnitude, decimals + 1);
        out.pop_back();
        std::size_t k = out.size();
        while (k > 0 && (out[k - 1] == '9' || out[k - 1] == '.')) {
            if (out[k - 1] == '9') {
                out[k - 1] = '0';
            }
            --k;
        }
        if (k == 0) {
            out.insert(0, 1, '1');
        } else {
            ++out[k - 1];
        }
        if (decimals == 0 && !out.empty() && out.back() == '.') {
            out.pop_back();
        }
    }
    if (std::signbit(value) && out.find_first_not_of("0.") != std::string::npos) {
        out.insert(0, 1, '-');
    }
    return out;
}

void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    AppendFormatWith(out, format, args.size(),
                     [&](std::size_t index, std::string_view spec) -> std::optional<std::string> {
                         const FormatArg& arg = args[index];
                         if (spec.empty() || arg.kind == FormatArg::Kind::Text) {
                             return arg.text;
                         }
                         return ShapeNumber(arg, spec);
                     });
}

std::string FormatText(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    AppendFormat(out, format, args);
    return out;
}

std::string FormatText(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size() + 16);
    AppendFormatWith(
        out, format, args.size(),
        [&](std::size_t index, std::string_view) -> std::optional<std::string> { return args[index]; });
    return out;
}

} // namespace brumbix
