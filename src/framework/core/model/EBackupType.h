#pragma once

namespace brumbix {

// What a backup is taken for: the models keep different things across a prestige and a reset.
enum class EBackupType : int {
    Prestige = 0,
    Reset = 1,
};

} // namespace brumbix
