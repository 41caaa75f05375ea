#pragma once

#include "framework/core/json/JsonData.h"

#include <string_view>

namespace brumbix {

// What can still be read of a flat JSON object whose text is damaged (a changed byte, a cut end): the
// whole object when it parses, else every top-level "name": value member whose value parses on its own.
// Members holding objects or arrays are not salvaged from damaged text. Never fails: text with nothing
// readable gives an empty object.
class JsonSalvage final {
public:
    JsonSalvage() = delete;

    static JsonData Members(std::string_view text);
};

} // namespace brumbix
