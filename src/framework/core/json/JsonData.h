#pragma once

#include <nlohmann/json.hpp>

namespace brumbix {

// A parsed JSON value. Object members keep the order in which they were written or read.
using JsonData = nlohmann::ordered_json;

} // namespace brumbix
