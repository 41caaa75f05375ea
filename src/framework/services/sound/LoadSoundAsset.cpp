#include "framework/services/sound/LoadSoundAsset.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/services/sound/PlaySoundParams.h"

#include <utility>

namespace brumbix {

void LoadSoundAsset::Init(int soundId, std::string assetPath, std::string groupName, std::any userData,
                          PlaySoundParams* soundParams) {
    m_SoundId = soundId;
    m_AssetPath = std::move(assetPath);
    m_GroupName = std::move(groupName);
    m_UserData = std::move(userData);
    m_SoundParams = soundParams;
}

void LoadSoundAsset::Clear() {
    m_SoundId = 0;
    m_UserData.reset();
    m_AssetPath.clear();
    m_GroupName.clear();
    if (m_SoundParams != nullptr) {
        ReferencePool::Release(std::exchange(m_SoundParams, nullptr));
    }
    m_IsLoadFinish = false;
    m_IsStop = false;
    m_IsPause = false;
}

} // namespace brumbix
