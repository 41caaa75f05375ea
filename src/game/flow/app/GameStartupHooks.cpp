/*
 * Links the start-up object's pause and quit calls to the offline model, the advert facade and the
 * platform facade. The constructor installs this object in the GameManager and the destructor
 * takes it out again, so the GameManager must outlive it. Models are looked up afresh on each
 * call, which lets a call made without the registry end quietly.
 */
#include "game/flow/app/GameStartupHooks.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/account/AccountModel.h"
#include "game/state/app/GameManager.h"
#include "game/state/offline/OffLineModel.h"
#include "game/state/skill/SkillData.h"
#include "game/state/skill/SkillModel.h"
#include "platform/advert/AD.h"
#include "platform/facade/PlatformManager.h"

#include <algorithm>
#include <cstdint>

namespace brumbix {

namespace {

OffLineModel* FindOffLine() {
    return GameEntry::Exists() ? GameEntry::Model().GetModel<OffLineModel>() : nullptr;
}

// The effect of an offline skill, at least 0; 0 without the skill.
std::uint32_t OffLineBonus(SkillModel* skills, ESkillType type) {
    const SkillData* skill = skills != nullptr ? skills->GetSkillData(type) : nullptr;
    const std::int64_t value = skill != nullptr ? skill->GetProduce() : 0;
    // Clamping comes before the cast, which would otherwise wrap: -5 gives 0, and 5000000000 gives
    // 4294967295.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, UINT32_MAX));
}

// The offline control makes the clock when it is entered; until there is one, a logged-in player's
// first pause or quit makes it the same way, so that there is a clock to stamp.
void MakeClockIfMissing(OffLineModel& offLine) {
    const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    // An existing clock is kept as it is, and without account data no player is logged in, so none
    // is made.
    if (offLine.GetOffLineData() != nullptr || account == nullptr || account->GetAccountData() == nullptr) {
        return;
    }
    SkillModel* skills = GameEntry::Model().GetModel<SkillModel>();
    // Without a skill model both bonuses are 0, and the clock is still made.
    offLine.RefreshOffLineData(OffLineBonus(skills, ESkillType::OffLineProduce),
                               OffLineBonus(skills, ESkillType::OffLineTime));
}

} // namespace

GameStartupHooks::GameStartupHooks(GameManager& game) : m_Game(game) {
    m_Game.SetStartupHooks(this);
}

GameStartupHooks::~GameStartupHooks() {
    // The GameManager was given a plain pointer to this object, which would dangle if it stayed
    // installed.
    m_Game.SetStartupHooks(nullptr);
}

bool GameStartupHooks::CanAppPauseSaveOfflineInfo() {
    const OffLineModel* offLine = FindOffLine();
    // A missing model answers false, so the caller is told not to save.
    return offLine != nullptr && offLine->CanAppPauseSaveOfflineInfo();
}

void GameStartupHooks::SaveOfflineData() {
    if (OffLineModel* offLine = FindOffLine()) {
        // This has to come before SaveData, which would otherwise have no clock to stamp on a
        // player's first pause.
        MakeClockIfMissing(*offLine);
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
    // The platform facade has its own existence check, separate from the game registry's.
    if (PlatformManager::Exists()) {
        PlatformManager::GetInstance().LogEventAppDuration_ReYun(milliseconds);
    }
}

} // namespace brumbix
