#pragma once

namespace brumbix {

// Quality features a device profile can switch on.
enum class EQualityParam { None = 0, Bloom = 1 };

} // namespace brumbix
