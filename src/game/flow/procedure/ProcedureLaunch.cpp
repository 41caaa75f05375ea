/*
 * Starts the independent start-up loads and gathers their results as flags. OnEnter clears the
 * flags, subscribes to the end of the logo and starts the work; each callback sets its own flag.
 * OnExecute polls the flags, since the loads may end in any order, then opens the launch windows
 * once. The launch window's callback sets the last flag, which lets OnExecute change to
 * CheckAppVersion.
 */
#include "game/flow/procedure/ProcedureLaunch.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/file/FileManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "game/flow/seam/FlowGame.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/config/DefaultConfig.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/event/ApplicationEvent.h"
#include "game/state/event/EventID.h"
#include "game/state/table/MobileTypeTable.h"
#include "host/HostServices.h"
#include "platform/advert/AD.h"
#include "platform/facade/PlatformManager.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureLaunch);

int ProcedureLaunch::Id() const {
    return ProcedureDefine::Launch;
}

void ProcedureLaunch::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    GameEntry::Event().Subscribe(EventID::LogoVideoFinish,
                                 EventHandler::Of<&ProcedureLaunch::OnVideoFinish>(this));
    // The flags are cleared before any load starts: a callback that ran during its own load call
    // would otherwise have its result wiped, and OnExecute would wait for ever.
    m_InitAssetFinish = false;
    m_AssetLoadFinish = false;
    m_LocalizationLoadFinish = false;
    m_IsLogoFinish = false;
    m_IsDevideModel = false;
    m_IsLoadUI = false;
    m_ShowUIFinish = false;

    GameEntry::File().Initialize();
    GameEntry::Resource().InitResources([this] { InitResourceFinish(); });
    // The language has to be set before the localization loads below are started, as they are
    // given no language of their own.
    ChooseLanguage();
    GameEntry::Localization().LoadAssetList([this] { LoadAssetListFinish(); });
    GameEntry::Localization().LoadLocalization([this] { LoadLocalizationFinish(); });
    AD::InitAD();
    PlatformManager::GetInstance().Init();
    GameEntry::Table().MobileType().LoadTable([this] { LoadDeviceModel(); });

    SettingManager& setting = GameEntry::Setting();
    // With no stored account the first-launch time goes back to "-1", the value ProcedureMain
    // reads as a player who has never started the game. An existing account keeps its time.
    if (SettingManagerExtend::GetString(setting, EGameConfig::UserAccount, "-1") == "-1") {
        SettingManagerExtend::SetString(setting, EGameConfig::FirstLauchTime, "-1");
    }
}

void ProcedureLaunch::ChooseLanguage() {
    SettingManager& setting = GameEntry::Setting();
    int language = SettingManagerExtend::GetInt(setting, EGameConfig::Language, -1);
    // -1 means no language is stored yet. The system language is then mapped and saved, so later
    // starts use the stored choice even if the system language has changed.
    if (language == -1) {
        const host::SystemInfo& system = GameEntry::Host().System();
        language = static_cast<int>(DefaultConfig::GetLanguageTypeBySystem(
            system.SystemLanguage(), system.IsSystemLanguageSimplifiedChinese()));
        SettingManagerExtend::SetInt(setting, EGameConfig::Language, language);
    }
    GameEntry::Localization().SetLanguageType(static_cast<LanguageType>(language));
}

void ProcedureLaunch::InitResourceFinish() {
    m_InitAssetFinish = true;
}

void ProcedureLaunch::LoadAssetListFinish() {
    m_AssetLoadFinish = true;
}

void ProcedureLaunch::LoadLocalizationFinish() {
    m_LocalizationLoadFinish = true;
}

void ProcedureLaunch::LoadDeviceModel() {
    m_IsDevideModel = true;
    // Raised from the table's callback, so handlers of DeviceConfig run after the mobile type
    // table has reported.
    GameEntry::Event().FireNow(this, ApplicationEvent::DeviceConfig);
}

void ProcedureLaunch::OnVideoFinish(ObjectRef, const GameEventArgs&) {
    m_IsLogoFinish = true;
}

void ProcedureLaunch::OnExecute(float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnExecute(elapseSeconds, realElapseSeconds);
    // All five results are needed: asset list, localization, resources, logo and device table. One
    // that is still missing holds the procedure here for another tick.
    if (!m_AssetLoadFinish || !m_LocalizationLoadFinish || !m_InitAssetFinish || !m_IsLogoFinish ||
        !m_IsDevideModel) {
        return;
    }
    if (!m_IsLoadUI) {
        LoadLaunchUI();
    }
    // This is tested after LoadLaunchUI, so if the window callback runs during the open call, the
    // change happens on the same tick; otherwise a later tick picks it up.
    if (m_ShowUIFinish) {
        GameEntry::Procedure().Change(ProcedureDefine::CheckAppVersion);
    }
}

void ProcedureLaunch::LoadLaunchUI() {
    // Set before the windows are opened, so the ticks that pass while they load do not open them
    // again.
    m_IsLoadUI = true;
    IWindowSeams& windows = WindowSeams::Get();
    windows.OpenWindow("UIBGWindow", nullptr);
    // The background window is opened without a callback; just the launch window decides when the
    // procedure may move on.
    windows.OpenWindow("UILaunchWindow", [this] {
        m_ShowUIFinish = true;
        GameEntry::Event().Fire(this, EventID::LogoVideoDestory);
        FlowGame::Get().LogEvent(FlowAnalytics::EnterLoadingUI, {});
    });
}

void ProcedureLaunch::OnExit() {
    // Pairs with the Subscribe in OnEnter; without it a second entry would subscribe the same
    // handler again.
    GameEntry::Event().Unsubscribe(EventID::LogoVideoFinish,
                                   EventHandler::Of<&ProcedureLaunch::OnVideoFinish>(this));
    ProcedureBase::OnExit();
}

} // namespace brumbix
