#include "game/state/app/GameManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/registry/FrameworkModules.h"
#include "host/HostServices.h"

namespace brumbix {

GameManager::GameManager(host::HostServices& host) : m_Host(host) {}

GameManager::~GameManager() = default;

void GameManager::Awake() {
    GameEntry::Create(&CreateFrameworkModule, m_Host);
    GameEntry::Logger().Init();
}

void GameManager::Start() {}

void GameManager::Update() {
    GameEntry::Update(m_Host.Time().DeltaTime(), m_Host.Time().UnscaledDeltaTime());
}

void GameManager::OnApplicationPause(bool) {}
void GameManager::OnApplicationFocus(bool) {}
void GameManager::OnApplicationQuit() {}
void GameManager::OnDisable() {
    GameEntry::Logger().Clear();
}

} // namespace brumbix
