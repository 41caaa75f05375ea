#pragma once

#include "framework/core/utility/TextFormat.h"

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace brumbix::Utility {

// Composite formatting on one reused text builder per thread, and qualified type names.
class TextAPI final {
public:
    TextAPI() = delete;

    // A null format is refused with GameException "Format is invalid.".
    template <class... Args>
    requires(sizeof...(Args) > 0) static std::string Format(const char* format, const Args&... args) {
        const FormatArg values[] = {FormatArg::Of(args)...};
        return Format(format, std::span<const FormatArg>(values));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static std::string Format(std::string_view format, const Args&... args) {
        const FormatArg values[] = {FormatArg::Of(args)...};
        return Format(format, std::span<const FormatArg>(values));
    }
    static std::string Format(const char* format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::span<const FormatArg> args);

    // The type's full name, or "{full name}.{name}" when a name is given. A null type is refused with
    // GameException "Type is invalid.".
    static std::string GetFullName(const std::type_info* type, std::string_view name);
    template <class T>
    static std::string GetFullName(std::string_view name) {
        return GetFullName(&typeid(T), name);
    }
};

} // namespace brumbix::Utility
