#pragma once

#include <simdjson.h>

namespace brumbix::host::domvalue {

// The value as an object or array, held here: the parser's result of a call is a temporary. A value of
// another kind yields an empty one; the callers have checked the kind.
inline simdjson::dom::object ObjectOf(const simdjson::dom::element& value) {
    simdjson::dom::object object;
    [[maybe_unused]] const simdjson::error_code error = value.get_object().get(object);
    return object;
}

inline simdjson::dom::array ArrayOf(const simdjson::dom::element& value) {
    simdjson::dom::array array;
    [[maybe_unused]] const simdjson::error_code error = value.get_array().get(array);
    return array;
}

} // namespace brumbix::host::domvalue
