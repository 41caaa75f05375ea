#pragma once

namespace brumbix {

// An edge of a rectangle.
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

} // namespace brumbix
