#pragma once

namespace brumbix {

// The running game's data class; it holds nothing.
class GameData final {};

} // namespace brumbix
