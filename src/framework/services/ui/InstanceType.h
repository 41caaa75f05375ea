#pragma once

namespace brumbix {

// Single: at most one instance of the window showing or loading. Multiply: any number.
enum class InstanceType { Single = 0, Multiply = 1 };

} // namespace brumbix
