#pragma once

namespace brumbix {

// Where a role stands: created and playable, buyable, waiting for its condition, or not in play.
enum class ELockType : int { None = 0, UnLock = 1, Lock = 2, Expect = 3, NoUsed = 4 };

} // namespace brumbix
