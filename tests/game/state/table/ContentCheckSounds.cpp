/*
 * Checks the sound table twice over: first that the ids the game plays exist, then that each row
 * has a path under Sound/, a known group and a usable volume.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/SoundTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brumbix::test::content {

void Checker::CheckSounds() {
    std::vector<std::int32_t> ids = {1, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // Both ends count, so this adds twelve ids to the eleven listed above.
    for (std::int32_t id = 100; id <= 111; ++id) {
        ids.push_back(id);
    }
    for (const std::int32_t id : ids) {
        if (!m_Sound.Contains(id)) {
            Problem("Sounds",
                    "Sound.txt: sound " + std::to_string(id) + " is played by the game and missing");
        }
    }
    for (const Tab_Sound* sound : m_Sound.GetAll()) {
        const std::string& path = sound->AssetPath();
        // The prefix alone would let "Sound/../Atlas" through, hence the search for "..".
        // Backslashes are refused so that paths use one separator.
        if (!path.starts_with("Sound/") || path.find("..") != std::string::npos ||
            path.find('\\') != std::string::npos) {
            Problem("Sounds", At("Sound", sound->Id(), 3) + ": \"" + path + "\" is not a path under Sound/");
        }
        const std::string& group = sound->GroupName();
        if (group != "Music" && group != "Sound" && group != "UISound") {
            Problem("Sounds", At("Sound", sound->Id(), 4) + ": the group is Music, Sound or UISound");
        }
        // A volume of 0 is reported, while exactly 1 is allowed.
        if (sound->Volume() <= 0 || sound->Volume() > 1) {
            Problem("Sounds", At("Sound", sound->Id(), 7) + ": the volume is above 0 and at most 1");
        }
    }
}

} // namespace brumbix::test::content
