#pragma once

#include "framework/core/pool/IReference.h"

#include <any>
#include <string>
#include <string_view>

namespace brumbix {

class PlaySoundParams;

// One live sound id while its clip loads and plays, pooled. It owns its parameters: Clear gives them back
// to their pool.
class LoadSoundAsset final : public IReference {
public:
    LoadSoundAsset();

    int SoundId() const { return m_SoundId; }
    const std::any& UserData() const { return m_UserData; }
    // The clip's logical path.
    const std::string& AssetPath() const { return m_AssetPath; }
    const std::string& GroupName() const { return m_GroupName; }
    // None once the record has been cleared.
    PlaySoundParams* SoundParams() const { return m_SoundParams; }
    // The clip has been handed to the back-end.
    bool IsLoadFinish() const { return m_IsLoadFinish; }
    // The clip came from the kept ones: no load of it to give back.
    bool IsKeptClip() const { return m_IsKeptClip; }
    // A stop asked for before that.
    bool IsStop() const { return m_IsStop; }
    // A pause asked for before that (and not resumed since).
    bool IsPause() const { return m_IsPause; }

    // Takes ownership of soundParams.
    void Init(int soundId, std::string_view assetPath, std::string_view groupName, std::any userData,
              PlaySoundParams* soundParams);
    void SetIsLoadFinish(bool value) { m_IsLoadFinish = value; }
    void SetIsKeptClip(bool value) { m_IsKeptClip = value; }
    void SetIsStop(bool value) { m_IsStop = value; }
    void SetIsPause(bool value) { m_IsPause = value; }

    void Clear() override;

private:
    int m_SoundId = 0;
    std::any m_UserData;
    std::string m_AssetPath;
    std::string m_GroupName;
    PlaySoundParams* m_SoundParams = nullptr;
    bool m_IsLoadFinish = false;
    bool m_IsKeptClip = false;
    bool m_IsStop = false;
    bool m_IsPause = false;
};

} // namespace brumbix
