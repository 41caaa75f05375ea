#include "framework/core/table/TableCell.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace brumbix {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Sign and magnitude of a decimal integer, or nothing when the text is not one.
struct Magnitude {
    bool negative = false;
    std::uint64_t value = 0;
};

std::optional<Magnitude> ParseMagnitude(std::string_view text) {
    text = Trim(text);
    Magnitude m;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        m.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), m.value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return m;
}

template <class T>
std::optional<T> ToSigned(std::string_view text) {
    if (text.empty()) {
        return T{0};
    }
    const auto m = ParseMagnitude(text);
    if (!m) {
        return std::nullopt;
    }
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (!m->negative) {
        return m->value <= limit ? std::optional<T>(static_cast<T>(m->value)) : std::nullopt;
    }
    if (m->value > limit + 1) {
        return std::nullopt;
    }
    return m->value == limit + 1 ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(m->value));
}

template <class T>
std::optional<T> ToUnsigned(std::string_view text) {
    if (text.empty()) {
        return T{0};
    }
    const auto m = ParseMagnitude(text);
    if (!m || (m->negative && m->value != 0) || m->value > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(m->value);
}

template <class T>
std::optional<T> ToReal(std::string_view text) {
    if (text.empty()) {
        return T{0};
    }
    text = Trim(text);
    // Group separators may stand only in the whole part; they are dropped before the conversion.
    std::string plain;
    plain.reserve(text.size());
    bool inFraction = false;
    for (const char c : text) {
        if (c == '.' || c == 'e' || c == 'E') {
            inFraction = true;
        }
        if (c == ',') {
            if (inFraction) {
                return std::nullopt;
            }
            continue;
        }
        plain += c;
    }
    std::string_view body = plain;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || body.front() == '+' || body.front() == '-' ||
        !std::any_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    T value{};
    const auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

std::optional<std::int32_t> TableCell::ToInt32(std::string_view text) {
    return ToSigned<std::int32_t>(text);
}
std::optional<std::uint32_t> TableCell::ToUInt32(std::string_view text) {
    return ToUnsigned<std::uint32_t>(text);
}
std::optional<std::int64_t> TableCell::ToInt64(std::string_view text) {
    return ToSigned<std::int64_t>(text);
}
std::optional<std::uint64_t> TableCell::ToUInt64(std::string_view text) {
    return ToUnsigned<std::uint64_t>(text);
}
std::optional<float> TableCell::ToSingle(std::string_view text) {
    return ToReal<float>(text);
}
std::optional<double> TableCell::ToDouble(std::string_view text) {
    return ToReal<double>(text);
}

std::optional<bool> TableCell::ToBoolean(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "false") {
        return false;
    }
    if (lower == "true") {
        return true;
    }
    const auto number = ToInt32(text);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

} // namespace brumbix
