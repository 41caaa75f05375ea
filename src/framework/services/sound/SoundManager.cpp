/*
 * Follows each sound from request to release in m_SoundMap, a list sorted by id. PlaySound records
 * the request, then starts a kept clip at once or asks for a load; LoadAssetFinish checks that the
 * sound is still live, and Start passes the clip to the back-end and runs the caller's callback.
 * Stop, pause and resume set flags on the record until the clip has arrived and go to the back-end
 * after that. A record holds a clip reference only when its own load has finished, which is what
 * Release and DropAll test before giving one back.
 */
#include "framework/services/sound/SoundManager.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/sound/ISoundManager.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/PlaySoundParams.h"
#include "host/asset/AudioClipAsset.h"
#include "host/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace brumbix {

namespace {

// Sounds live at once, before the list has to grow.
constexpr std::size_t kLiveSounds = 64;

} // namespace

// The cast is unchecked, so the Sound slot has to hold a SoundManager.
SoundManager& GameEntry::Sound() {
    return static_cast<SoundManager&>(Slot(ModuleSlot::Sound));
}

SoundManager::SoundManager() {
    m_SoundMap.reserve(kLiveSounds);
}

SoundManager::~SoundManager() {
    for (auto& [id, record] : m_SoundMap) {
        ReferencePool::Release(record);
    }
}

void SoundManager::Initialize(ISoundManager* soundManager) {
    DropAll(true);
    m_Serial = 0;
    m_SoundManager = soundManager;
}

void SoundManager::Shutdown() {
    // The asset module has shut down before this one: its references went with it.
    DropAll(false);
    m_SoundManager = nullptr;
}

void SoundManager::DropAll(bool giveBackClips) {
    // The list is emptied before any record goes back, so a lookup made meanwhile finds no sound.
    // The exchange also takes the reserved storage away, hence the new reserve.
    SoundList live = std::exchange(m_SoundMap, {});
    m_SoundMap.reserve(kLiveSounds);
    m_Kept.clear();
    for (auto& [id, record] : live) {
        // A sound still loading, or one playing a kept clip, holds no reference of its own;
        // unloading for it would give back one that another sound took.
        if (giveBackClips && record->IsLoadFinish() && !record->IsKeptClip()) {
            GameEntry::Resource().UnloadAsset(record->AssetPath());
        }
        ReferencePool::Release(record);
    }
}

// Binary search, which relies on the ascending order. With ids 3, 5 and 9, a search for 4 lands on
// 5, and the id comparison turns that into end().
SoundManager::SoundList::iterator SoundManager::Find(int soundId) {
    const auto found = std::lower_bound(m_SoundMap.begin(), m_SoundMap.end(), soundId,
                                        [](const auto& entry, int id) { return entry.first < id; });
    return found != m_SoundMap.end() && found->first == soundId ? found : m_SoundMap.end();
}

SoundManager::SoundList::const_iterator SoundManager::Find(int soundId) const {
    return const_cast<SoundManager*>(this)->Find(soundId);
}

int SoundManager::PlaySound(const std::string& assetPath, const std::string& groupName) {
    return PlaySound(assetPath, groupName, ReferencePool::Acquire<PlaySoundParams>(), {});
}

int SoundManager::PlaySound(const std::string& assetPath, const std::string& groupName,
                            PlaySoundParams* param, std::any userData) {
    const int soundId = ++m_Serial;
    auto* record = ReferencePool::Acquire<LoadSoundAsset>();
    record->Init(soundId, assetPath, groupName, std::move(userData),
                 param != nullptr ? param : ReferencePool::Acquire<PlaySoundParams>());
    // Appending keeps the list sorted because m_Serial only grows between resets. The entry has to
    // be there before the clip is started or loaded, since Start and LoadAssetFinish both look the
    // sound up by id.
    m_SoundMap.emplace_back(soundId, record);
    if (const auto kept = m_Kept.find(assetPath); kept != m_Kept.end()) {
        record->SetIsKeptClip(true);
        // On this path the callback can run before PlaySound has returned the id to the caller.
        Start(*record, kept->second);
        return soundId;
    }
    GameEntry::Resource().LoadAsset(assetPath, host::AssetKind::AudioClip,
                                    ClipRequest{record, soundId, assetPath},
                                    [this](const std::shared_ptr<host::Asset>& asset, const std::any& data) {
                                        LoadAssetFinish(asset, data);
                                    });
    return soundId;
}

void SoundManager::LoadAssetFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
    const auto* request = std::any_cast<ClipRequest>(&userData);
    if (request == nullptr) {
        return;
    }
    const auto live = Find(request->soundId);
    // The id alone or the record alone is not enough: the record is pooled and may already serve
    // another sound.
    if (live == m_SoundMap.end() || live->second != request->record) {
        // Released while it loaded: the reference this load took goes back.
        if (asset != nullptr) {
            GameEntry::Resource().UnloadAsset(request->assetPath);
        }
        return;
    }
    LoadSoundAsset* record = request->record;
    const auto clip = host::AssetAs<host::AudioClipAsset>(asset);
    if (clip == nullptr) {
        if (asset != nullptr) {
            GameEntry::Resource().UnloadAsset(request->assetPath);
        }
        // The back-end never saw this sound, so it is not told. Release would not do here: the
        // load is not marked finished, so it would leave the reference taken.
        m_SoundMap.erase(live);
        ReferencePool::Release(record);
        return;
    }
    // The asset keeps the samples; the clip only shares them.
    auto playable = std::make_shared<const host::AudioClip>(clip->Frequency(), clip->Channels(),
                                                            std::span<const float>(clip->Samples()), clip);
    // The limit is inclusive: a clip of 262144 samples is kept, one of 262145 is loaded again for
    // each play. When two loads of one path overlap, the first to arrive stays in the map. The
    // sound that loaded the clip is not marked as kept, so it still gives its own reference back.
    if (clip->Samples().size() <= kMaxKeptSamples) {
        m_Kept.try_emplace(request->assetPath, playable);
    }
    Start(*record, std::move(playable));
}

void SoundManager::Start(LoadSoundAsset& loaded, std::shared_ptr<const host::AudioClip> clip) {
    LoadSoundAsset* record = &loaded;
    const int soundId = record->SoundId();
    // Set before anything else, because Release gives the clip back only for a finished load, and
    // stop or pause calls made from here on must go to the back-end.
    record->SetIsLoadFinish(true);
    if (m_SoundManager == nullptr) {
        Release(soundId);
        return;
    }
    const ObjectRef handle = m_SoundManager->PlaySound(std::move(clip), *record);
    // A back-end that could not start the sound has released it.
    const auto still = Find(soundId);
    // The order of the tests matters: record may be back in the pool by now, so its pointer is
    // compared with the live entry before it is read.
    if (still == m_SoundMap.end() || still->second != record || record->SoundParams() == nullptr) {
        return;
    }
    // The callback is copied first, since it may release the sound and with it the parameters that
    // hold it.
    if (const PlaySoundCallback callback = record->SoundParams()->Callback()) {
        callback(handle);
    }
}

void SoundManager::StopSound(int soundId) {
    LoadSoundAsset* record = GetSoundParam(soundId);
    if (record == nullptr) {
        return;
    }
    if (!record->IsLoadFinish()) {
        record->SetIsStop(true);
    } else if (m_SoundManager != nullptr) {
        m_SoundManager->StopSound(soundId);
    }
}

void SoundManager::PauseSound(int soundId) {
    LoadSoundAsset* record = GetSoundParam(soundId);
    if (record == nullptr) {
        return;
    }
    if (!record->IsLoadFinish()) {
        record->SetIsPause(true);
    } else if (m_SoundManager != nullptr) {
        m_SoundManager->PauseSound(soundId);
    }
}

void SoundManager::ResumeSound(int soundId) {
    LoadSoundAsset* record = GetSoundParam(soundId);
    if (record == nullptr) {
        return;
    }
    // Takes back an earlier pause only; a stop asked for during the load stays set.
    if (!record->IsLoadFinish()) {
        record->SetIsPause(false);
    } else if (m_SoundManager != nullptr) {
        m_SoundManager->ResumeSound(soundId);
    }
}

void SoundManager::PauseSound(const std::string& groupName) {
    // The back-end must not start or release sounds from inside this call, as that would change
    // the list being walked.
    for (const auto& [id, record] : m_SoundMap) {
        if (record->GroupName() == groupName) {
            PauseSound(id);
        }
    }
}

void SoundManager::ResumeSound(const std::string& groupName) {
    for (const auto& [id, record] : m_SoundMap) {
        if (record->GroupName() == groupName) {
            ResumeSound(id);
        }
    }
}

void SoundManager::Release(int soundId) {
    const auto found = Find(soundId);
    if (found == m_SoundMap.end()) {
        return;
    }
    LoadSoundAsset* record = found->second;
    // Erased before the back-end is told, so a nested Release of the same id finds nothing and
    // returns. The record itself goes back last because its path is still needed below.
    m_SoundMap.erase(found);
    if (m_SoundManager != nullptr) {
        m_SoundManager->Remove(soundId);
    }
    // Only a clip that arrived by a load holds a reference; one still loading gives it back when it
    // arrives.
    if (record->IsLoadFinish() && !record->IsKeptClip()) {
        GameEntry::Resource().UnloadAsset(record->AssetPath());
    }
    ReferencePool::Release(record);
}

void SoundManager::SetVolume(const std::string& groupName, float volume) {
    if (m_SoundManager != nullptr) {
        m_SoundManager->SetVolume(groupName, volume);
    }
}

LoadSoundAsset* SoundManager::GetSoundParam(int soundId) const {
    const auto found = Find(soundId);
    return found != m_SoundMap.end() ? found->second : nullptr;
}

} // namespace brumbix
