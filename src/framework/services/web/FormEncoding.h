#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace brumbix::web {

using FormField = std::pair<std::string, std::string>;

// One name or value in application/x-www-form-urlencoded form: letters, digits and "*-._" as they are,
// a blank as "+", every other byte of its UTF-8 as "%XX".
std::string FormEncode(std::string_view text);

// "name=value&name=value", each name and value encoded.
std::string FormEncodeFields(std::span<const FormField> fields);

} // namespace brumbix::web
