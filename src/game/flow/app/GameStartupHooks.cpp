#include "game/flow/app/GameStartupHooks.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/app/GameManager.h"
#include "game/state/offline/OffLineModel.h"
#include "platform/advert/AD.h"
#include "platform/facade/PlatformManager.h"

namespace brumbix {

namespace {

OffLineModel* FindOffLine() {
    return GameEntry::Exists() ? GameEntry::Model().GetModel<OffLineModel>() : nullptr;
}

} // namespace

GameStartupHooks::GameStartupHooks(GameManager& game) : m_Game(game) {
    m_Game.SetStartupHooks(this);
}

GameStartupHooks::~GameStartupHooks() {
    m_Game.SetStartupHooks(nullptr);
}

bool GameStartupHooks::CanAppPauseSaveOfflineInfo() {
    const OffLineModel* offLine = FindOffLine();
    return offLine != nullptr && offLine->CanAppPauseSaveOfflineInfo();
}

void GameStartupHooks::SaveOfflineData() {
    if (OffLineModel* offLine = FindOffLine()) {
        offLine->SaveData(true);
    }
}

void GameStartupHooks::ReloadOfflineData() {
    if (GameEntry::Exists()) {
        GameEntry::Model().InitModelData(EModuleType::OffLine);
    }
}

void GameStartupHooks::NotifyAdvertPause(bool pause) {
    if (GameEntry::Exists()) {
        AD::OnApplicationPause(pause);
    }
}

void GameStartupHooks::ReportAppDuration(std::int64_t milliseconds) {
    if (PlatformManager::Exists()) {
        PlatformManager::GetInstance().LogEventAppDuration_ReYun(milliseconds);
    }
}

} // namespace brumbix
