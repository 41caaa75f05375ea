#pragma once

#include <concepts>
#include <cstdint>
#include <fmt/format.h>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace brumbix {

inline std::string ToText(std::string_view v) {
    return std::string(v);
}
inline std::string ToText(const char* v) {
    return v != nullptr ? std::string(v) : std::string();
}
inline std::string ToText(const std::string& v) {
    return v;
}
inline std::string ToText(bool v) {
    return v ? "True" : "False";
}
inline std::string ToText(char v) {
    return std::string(1, v);
}
template <class T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) std::string
    ToText(T v) {
    return fmt::format("{}", v);
}
template <class T>
requires std::is_enum_v<T> std::string ToText(T v) {
    return fmt::format("{}", static_cast<std::underlying_type_t<T>>(v));
}

// One value of a composite format: its plain text, and the number itself when it is one, so that a
// placeholder such as "{0:00}" or "{1:F1}" can shape it.
struct FormatArg {
    enum class Kind { Text, Signed, Unsigned, Real };

    Kind kind = Kind::Text;
    std::string text;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double realValue = 0.0;

    FormatArg() = default;
    // A text argument: any format given to its placeholder is ignored.
    FormatArg(std::string value) : text(std::move(value)) {}

    template <class T>
    static FormatArg Of(const T& value) {
        FormatArg arg;
        if constexpr (std::is_enum_v<T>) {
            return Of(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, char> || !std::is_arithmetic_v<T>) {
            arg.text = ToText(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            arg.kind = Kind::Real;
            arg.realValue = static_cast<double>(value);
            arg.text = ToText(value);
        } else if constexpr (std::is_signed_v<T>) {
            arg.kind = Kind::Signed;
            arg.signedValue = value;
            arg.text = ToText(value);
        } else {
            arg.kind = Kind::Unsigned;
            arg.unsignedValue = value;
            arg.text = ToText(value);
        }
        return arg;
    }
};

// "{0}"-style composite formatting: "{index[,width][:format]}", with "{{" and "}}" for braces. Numbers
// take the formats "0", "00", "0.00"... (zero-padded digits), "F<n>" (fixed decimals) and "D<n>"
// (zero-padded integers), rounding half away from zero. Unknown or broken placeholders are left as they
// stand, so a text taken from a table can never misbehave as a format.
void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args);
std::string FormatText(std::string_view format, std::span<const FormatArg> args);
// Text arguments only: every placeholder's format is ignored.
std::string FormatText(std::string_view format, std::span<const std::string> args);

// The value with exactly `decimals` decimals, rounded half away from zero ("Infinity", "-Infinity" and
// "NaN" for the values that are no number). A result that rounds to zero carries no minus sign.
std::string FormatFixed(double value, int decimals);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg values[] = {FormatArg::Of(args)..., FormatArg()};
    return FormatText(format, std::span<const FormatArg>(values, sizeof...(Args)));
}

} // namespace brumbix
