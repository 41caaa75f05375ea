#pragma once

#include "framework/core/registry/GameModule.h"

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brumbix {

namespace host {
class Asset;
class AudioClip;
} // namespace host

class ISoundManager;
class LoadSoundAsset;
class PlaySoundParams;

// Plays sounds by clip path and group: every request gets a sound id at once, the clip loads through the
// asset module, and the game-side back-end plays it when it arrives. Stops and pauses asked for before
// that are remembered. Main thread only; completions arrive in the asset module's update. A short clip
// that has arrived once is kept, decoded, and the same path plays it again at once without a load, so
// effects played over and over cost no file read, decode or allocation.
class SoundManager final : public GameModule {
public:
    // Clips of at most this many samples are kept (a few seconds: effects, not music).
    static constexpr std::size_t kMaxKeptSamples = std::size_t{1} << 18;

    SoundManager();
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Starts the ids again from 1 and keeps the back-end (none: clips that arrive are let go). Every live
    // sound is dropped, its clip given back.
    void Initialize(ISoundManager* soundManager);
    ISoundManager* SoundBackEnd() const { return m_SoundManager; }

    int PlaySound(const std::string& assetPath, const std::string& groupName);
    // Takes ownership of param (pooled; none: the defaults).
    int PlaySound(const std::string& assetPath, const std::string& groupName, PlaySoundParams* param,
                  std::any userData);
    void StopSound(int soundId);
    void PauseSound(int soundId);
    void ResumeSound(int soundId);
    // Every live sound of the group.
    void PauseSound(const std::string& groupName);
    void ResumeSound(const std::string& groupName);
    // Ends the sound id: the back-end forgets it, its clip is given back, its record returns to the pool.
    void Release(int soundId);
    // Sets the volume of a sound group, through the back-end.
    void SetVolume(const std::string& groupName, float volume);
    // The live sound's record, none for an id that is not live.
    LoadSoundAsset* GetSoundParam(int soundId) const;
    // Live sound ids.
    std::size_t Count() const { return m_SoundMap.size(); }
    // Clips kept for playing again.
    std::size_t KeptClips() const { return m_Kept.size(); }

    void Shutdown() override;

private:
    // What a clip load carries, so that a completion for a sound released meanwhile is told apart from
    // one for a new sound that reuses the pooled record.
    struct ClipRequest {
        LoadSoundAsset* record;
        int soundId;
        std::string assetPath;
    };

    // Live ids in the order given, which is ascending.
    using SoundList = std::vector<std::pair<int, LoadSoundAsset*>>;

    void LoadAssetFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData);
    // Hands the clip to the back-end.
    void Start(LoadSoundAsset& record, std::shared_ptr<const host::AudioClip> clip);
    void DropAll(bool giveBackClips);
    SoundList::iterator Find(int soundId);
    SoundList::const_iterator Find(int soundId) const;

    int m_Serial = 0;
    ISoundManager* m_SoundManager = nullptr;
    SoundList m_SoundMap;
    std::unordered_map<std::string, std::shared_ptr<const host::AudioClip>> m_Kept;
};

} // namespace brumbix
