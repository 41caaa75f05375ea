#pragma once

namespace brumbix {

// The system numbers of a role (the System column of the part table).
enum class ERoleSystemType : int { None = 0, Skeleton = 1, Armor = 2, Arms = 3, Power = 4 };

} // namespace brumbix
