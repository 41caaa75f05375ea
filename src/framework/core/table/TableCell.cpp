#include "framework/core/table/TableCell.h"

#include "framework/core/item/ExtendsBasetype.h"

#include <exception>

namespace brumbix {
namespace {

template <class F>
auto Try(F&& convert) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::int32_t> TableCell::ToInt32(std::string_view text) {
    return Try([&] { return ExtendsBasetype::ToInt32(text); });
}
std::optional<std::uint32_t> TableCell::ToUInt32(std::string_view text) {
    return Try([&] { return ExtendsBasetype::ToUInt32(text); });
}
std::optional<std::int64_t> TableCell::ToInt64(std::string_view text) {
    return Try([&] { return ExtendsBasetype::ToInt64(text); });
}
std::optional<std::uint64_t> TableCell::ToUInt64(std::string_view text) {
    return Try([&] { return ExtendsBasetype::ToUInt64(text); });
}
std::optional<float> TableCell::ToSingle(std::string_view text) {
    return Try([&] { return ExtendsBasetype::ToSingle(text); });
}
std::optional<double> TableCell::ToDouble(std::string_view text) {
    return Try([&] { return ExtendsBasetype::ToDouble(text); });
}
std::optional<bool> TableCell::ToBoolean(std::string_view text) {
    return Try([&] { return ExtendsBasetype::ToBoolean(text); });
}

} // namespace brumbix
