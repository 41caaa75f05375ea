/*
 * Gives a progress sound its enumerator's name for the log; None and a value outside the
 * enumeration both come back as "None".
 */
#include "game/flow/control/part/PartSound.h"

namespace brumbix {

std::string_view PartSoundName(PartSound sound) {
    switch (sound) {
    case PartSound::Part100Percent:
        return "Part100Percent";
    case PartSound::Part50Percent:
        return "Part50Percent";
    case PartSound::RoleComplete:
        return "RoleComplete";
    case PartSound::SystemComplete:
        return "SystemComplete";
    case PartSound::None:
        break;
    }
    return "None";
}

} // namespace brumbix
