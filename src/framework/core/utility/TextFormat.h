#pragma once

#include <concepts>
#include <fmt/format.h>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace brumbix {

// "{0}"-style composite formatting. Unknown or broken placeholders are left as they stand, so a text
// taken from a table can never misbehave as a format.
std::string FormatText(std::string_view format, std::span<const std::string> args);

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

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::string texts[] = {ToText(args)..., std::string()};
    return FormatText(format, std::span<const std::string>(texts, sizeof...(Args)));
}

} // namespace brumbix
