#pragma once

#include "framework/services/localization/LanguageType.h"
#include "framework/services/resource/EResourceMode.h"
#include "game/state/app/StartupComponents.h"
#include "game/state/app/StartupHooks.h"
#include "game/state/enums/EGameCode.h"

#include <cstdint>

namespace brumbix {

namespace host {
class GameObject;
class HostServices;
} // namespace host

// The start-up object: first user of the registry, and the only caller of its frame update. It applies
// the application-wide settings when started and saves the offline clock on pause and quit. A registry
// it created is freed with it.
class GameManager {
public:
    explicit GameManager(host::HostServices& host);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Engine callbacks, in the order the frame loop raises them.
    void Awake();
    void Start();
    void Update();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();
    void OnDisable();

    // Settings. The resource mode and the language also reach the components at once; the others take
    // effect at the next InitConfig.
    EResourceMode ResourceMode() const { return m_ResourceMode; }
    void SetResourceMode(EResourceMode mode);
    LanguageType Language() const { return m_Language; }
    void SetLanguage(LanguageType language);
    EGameCode GameCode() const { return m_GameCode; }
    void SetGameCode(EGameCode code) { m_GameCode = code; }
    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int frameRate) { m_FrameRate = frameRate; }
    float GameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float speed) { m_GameSpeed = speed; }
    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool run) { m_RunInBackground = run; }
    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool neverSleep) { m_NeverSleep = neverSleep; }

    bool IsGamePaused() const { return m_GameSpeed <= 0.0f; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.0f; }
    // Local time of Start, in 100-ns ticks since 0001-01-01; 0 before.
    std::int64_t StartTime() const { return m_startTime; }

    // The game-side components carried by this object (either may be null), and the game's answers for
    // pause and quit; none is owned.
    void AttachComponents(IResourceComponent* resource, ILocalizationComponent* localization);
    // The same, found among the start-up object's children.
    void AttachComponents(host::GameObject& startupObject);
    void SetStartupHooks(IStartupHooks* hooks) { m_Hooks = hooks; }

    void InitConfig();
    void UpdateResourceMode();
    void UpdateLanguage();

    // Asks the host to end the application.
    static void QuitGame();

private:
    host::HostServices& m_Host;
    EResourceMode m_ResourceMode = EResourceMode::Editor;
    LanguageType m_Language = LanguageType::ChineseSimplified;
    EGameCode m_GameCode = EGameCode::Brumbix;
    int m_FrameRate = 45;
    float m_GameSpeed = 1.0f;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
    std::int64_t m_startTime = 0;
    bool m_Started = false;
    bool m_CreatedRegistry = false;
    IResourceComponent* m_ResourceComponent = nullptr;
    ILocalizationComponent* m_LocalizationComponent = nullptr;
    IStartupHooks* m_Hooks = nullptr;
};

} // namespace brumbix
