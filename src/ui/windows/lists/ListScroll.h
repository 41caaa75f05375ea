#pragma once

#include <cstddef>
#include <cstdint>

namespace brumbix {

// The list windows' rows are 280 units apart, layout spacing included.
inline constexpr float kListRowStep = 280.0f;

// Where a list of `count` rows scrolls to show row `index`: the top for an index of 0 or less, the row
// itself while four more rows follow it, else the position that shows the last four rows. A list of
// fewer than five rows stays at the top: its content is no taller than the view.
float ListScrollPosition(std::int32_t index, std::size_t count);

} // namespace brumbix
