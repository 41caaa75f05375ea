#pragma once

namespace brumbix {

// Which product a build is.
enum class EGameCode { Quorvane = 0, Brumbix = 1 };

} // namespace brumbix
