/*
 * Puts each setting of a pooled play back to its member default, and drops the callback so its
 * captures do not outlive the play.
 */
#include "framework/services/sound/PlaySoundParams.h"

namespace brumbix {

void PlaySoundParams::Clear() {
    m_Time = 0.0f;
    m_MuteInSoundGroup = false;
    m_Loop = false;
    m_Priority = 0;
    m_VolumeInSoundGroup = 1.0f;
    m_FadeInSeconds = 0.0f;
    m_FadeOutSeconds = 0.0f;
    m_Pitch = 1.0f;
    m_PanStereo = 0.0f;
    m_SpatialBlend = 0.0f;
    m_MaxDistance = DefaultMaxDistance;
    m_DopplerLevel = 1.0f;
    m_Callback = nullptr;
}

} // namespace brumbix
