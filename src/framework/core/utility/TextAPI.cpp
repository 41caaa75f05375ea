#include "framework/core/utility/TextAPI.h"

#include "framework/core/base/GameException.h"
#include "framework/core/utility/TypeName.h"

namespace brumbix::Utility {
namespace {

std::string& CachedStringBuilder() {
    thread_local std::string s_CachedStringBuilder = [] {
        std::string builder;
        builder.reserve(1024);
        return builder;
    }();
    return s_CachedStringBuilder;
}

} // namespace

std::string TextAPI::Format(const char* format, std::span<const FormatArg> args) {
    if (format == nullptr) {
        throw GameException("Format is invalid.");
    }
    return Format(std::string_view(format), args);
}

std::string TextAPI::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string& builder = CachedStringBuilder();
    builder.clear();
    AppendFormat(builder, format, args);
    return builder;
}

std::string TextAPI::GetFullName(const std::type_info* type, std::string_view name) {
    if (type == nullptr) {
        throw GameException("Type is invalid.");
    }
    std::string full = FullTypeName(*type);
    if (!name.empty()) {
        full += '.';
        full += name;
    }
    return full;
}

} // namespace brumbix::Utility
