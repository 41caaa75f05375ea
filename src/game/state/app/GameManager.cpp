/*
 * Links the host's application callbacks to the module registry. Awake must run first, since it
 * creates the registry and initialises the logger that Start and the later callbacks use. Start
 * applies the settings, launches the scene flow and stamps the time from which quitting computes
 * the play time. Pause and quit pass through the optional hooks, and settings reach the attached
 * components only where those exist.
 */
#include "game/state/app/GameManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/registry/FrameworkModules.h"
#include "framework/services/scene/GameFlowLaunch.h"
#include "host/CivilTime.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"

namespace brumbix {

GameManager::GameManager(host::HostServices& host) : m_Host(host) {}

GameManager::~GameManager() {
    // The modules go before the host they were made on.
    if (m_CreatedRegistry) {
        GameEntry::Destroy();
    }
}

void GameManager::Awake() {
    // Must be read before Create, after which a registry would exist in either case. The
    // destructor relies on the flag to leave a registry alone that was there before this object.
    m_CreatedRegistry = !GameEntry::Exists();
    GameEntry::Create(&CreateFrameworkModule, m_Host);
    GameEntry::Logger().Init();
}

void GameManager::Start() {
    // Runs first so that the log line shows the applied frame rate and the launch scene starts
    // under the configured settings.
    InitConfig();
    GameEntry::Logger().Info("目标帧率 {0}", m_Host.Settings().targetFrameRate);
    // The scene state machine starts here, at the launch scene; the components built it.
    StartGameFlow();
    m_startTime = m_Host.WallClock().LocalNowTicks();
    m_Started = true;
}

void GameManager::Update() {
    GameEntry::Update(m_Host.Time().DeltaTime(), m_Host.Time().UnscaledDeltaTime());
}

void GameManager::OnApplicationPause(bool paused) {
    GameEntry::Logger().Info("切入后台的事件 {0}", paused);
    if (m_Hooks == nullptr) {
        return;
    }
    // Asked on both pause and resume, and it gates only the offline save and reload. The advert
    // notification below goes out whatever the answer.
    const bool allowed = m_Hooks->CanAppPauseSaveOfflineInfo();
    if (allowed) {
        if (paused) {
            m_Hooks->SaveOfflineData();
        } else {
            m_Hooks->ReloadOfflineData();
        }
    }
    m_Hooks->NotifyAdvertPause(paused);
}

void GameManager::OnApplicationFocus(bool) {}

void GameManager::OnApplicationQuit() {
    // Integer division drops the remainder: 59,999 ticks at 10,000 per millisecond give 5. Without
    // the m_Started test, quitting before Start would subtract 0 and report the whole time since
    // year 1.
    const std::int64_t playMilliseconds =
        m_Started ? (m_Host.WallClock().LocalNowTicks() - m_startTime) / host::kTicksPerMillisecond : 0;
    if (m_Hooks != nullptr) {
        m_Hooks->ReportAppDuration(playMilliseconds);
    }
    GameEntry::Logger().Info("OnApplicationQuit");
    if (m_Hooks != nullptr) {
        m_Hooks->SaveOfflineData();
    }
    // Comes last because the steps above may still log.
    GameEntry::Logger().Clear();
}

void GameManager::OnDisable() {
    GameEntry::Logger().Clear();
}

void GameManager::SetResourceMode(EResourceMode mode) {
    m_ResourceMode = mode;
    UpdateResourceMode();
}

void GameManager::SetLanguage(LanguageType language) {
    m_Language = language;
    UpdateLanguage();
}

void GameManager::AttachComponents(host::GameObject& startupObject) {
    AttachComponents(startupObject.GetComponentInChildren<IResourceComponent>(true),
                     startupObject.GetComponentInChildren<ILocalizationComponent>(true));
}

// Only stores the pointers. The current mode and language are not pushed here; they arrive with
// the next setter or Update call.
void GameManager::AttachComponents(IResourceComponent* resource, ILocalizationComponent* localization) {
    m_ResourceComponent = resource;
    m_LocalizationComponent = localization;
}

void GameManager::InitConfig() {
    host::AppSettings& settings = m_Host.Settings();
    settings.targetFrameRate = m_FrameRate;
    settings.runInBackground = m_RunInBackground;
    settings.vSyncOn = false;
    settings.screenNeverSleeps = m_NeverSleep;
    m_Host.Time().SetTimeScale(m_GameSpeed);
    // Editor is the initial mode, so a start without SetResourceMode ends up in StreamingAssets.
    // Only this switch is pushed to the components; another mode is left as its setter delivered
    // it.
    if (m_ResourceMode == EResourceMode::Editor) {
        m_ResourceMode = EResourceMode::StreamingAssets;
        UpdateResourceMode();
    }
}

void GameManager::UpdateResourceMode() {
    if (m_ResourceComponent != nullptr) {
        m_ResourceComponent->SetResourceMode(m_ResourceMode);
    }
    if (m_LocalizationComponent != nullptr) {
        m_LocalizationComponent->SetResourceMode(m_ResourceMode);
    }
}

void GameManager::UpdateLanguage() {
    if (m_LocalizationComponent != nullptr) {
        m_LocalizationComponent->SetLanguage(m_Language);
    }
}

// Static, so it reaches the host through the registry and does nothing when none exists. It only
// raises a flag, and the caller keeps running afterwards.
void GameManager::QuitGame() {
    if (GameEntry::Exists()) {
        GameEntry::Host().Settings().quitRequested = true;
    }
}

} // namespace brumbix
