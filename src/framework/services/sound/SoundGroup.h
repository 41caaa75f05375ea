#pragma once

#include <string>

namespace brumbix {

// One group of sounds as the sound component is configured with it.
struct SoundGroup {
    std::string m_Name;
    // Kept with the settings; agents are chosen by whether they play, not by priority.
    bool m_AvoidBeingReplaceByNamePriority = false;
    bool m_Mute = false;
    float m_Volume = 1.0f;
    int m_AgentHelperCount = 1;
};

} // namespace brumbix
