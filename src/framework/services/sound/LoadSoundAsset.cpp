#include "framework/services/sound/LoadSoundAsset.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/services/sound/PlaySoundParams.h"

#include <utility>

namespace brumbix {

namespace {

// Room for the paths and group names a pooled record takes in turn, so that reusing it copies into
// what it holds.
constexpr std::size_t kNameRoom = 96;

} // namespace

LoadSoundAsset::LoadSoundAsset() {
    m_AssetPath.reserve(kNameRoom);
    m_GroupName.reserve(kNameRoom);
}

void LoadSoundAsset::Init(int soundId, std::string_view assetPath, std::string_view groupName,
                          std::any userData, PlaySoundParams* soundParams) {
    m_SoundId = soundId;
    m_AssetPath.assign(assetPath);
    m_GroupName.assign(groupName);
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
    m_IsKeptClip = false;
    m_IsStop = false;
    m_IsPause = false;
}

} // namespace brumbix
