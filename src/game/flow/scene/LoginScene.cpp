/*
 * Drives the login from entering the scene to the next procedure. OnEnter prepares the windows and
 * starts SDKLogin, whose answer arrives in OnLoginReply. A failure shows a dialog that leads back
 * to SDKLogin; a success stores the account, loads the modules, changes the procedure and then
 * sends one analytics event. The callbacks hold a plain pointer to the scene, so it has to outlive
 * a pending login, window or dialog.
 */
#include "game/flow/scene/LoginScene.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/scene/SceneManager.h"
#include "game/flow/control/logicerror/LogicErrorControl.h"
#include "game/flow/create/AccountCreateControl.h"
#include "game/flow/scene/LoginReply.h"
#include "game/flow/scene/SceneDefine.h"
#include "game/flow/seam/FlowGame.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/config/ProcedureDefine.h"

#include <array>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(SceneBase, LoginScene);

namespace {
// The VIEW, VIEWGroup, POP, POPGroup, TIP, GUIDE and NET layers; BASE and Animation stay.
constexpr std::array<int, 7> kHallLayers = {2, 3, 5, 6, 7, 8, 9};
constexpr int kFailedTitle = 8;
constexpr int kFailedContent = 9;
} // namespace

int LoginScene::Id() const {
    return SceneDefine::Login;
}

void LoginScene::OnEnter(ObjectRef userData) {
    SceneBase::OnEnter(userData);
    IWindowSeams& windows = WindowSeams::Get();
    // Only a player coming back from the hall can have its windows still open; on other ways in
    // the layers are left alone.
    if (GameEntry::Scene().IsLastScene(SceneDefine::Hall)) {
        for (const int layer : kHallLayers) {
            windows.CloseLayer(layer);
        }
    }
    if (!windows.IsUIShow("UIBGWindow")) {
        windows.OpenWindow("UIBGWindow", nullptr);
    }
    // The login starts only with the launch window on screen: at once when it is already shown,
    // else from the shown callback. That callback does not run when the open is refused, and then
    // no login is requested.
    if (windows.IsUIShow("UILaunchWindow")) {
        SDKLogin();
    } else {
        windows.OpenWindow("UILaunchWindow", [this] { SDKLogin(); });
    }
}

void LoginScene::SDKLogin() {
    FlowGame::Get().SDKLogin([this](const std::string& reply) { OnLoginReply(reply); });
}

void LoginScene::OnLoginReply(const std::string& reply) {
    const LoginReply parsed = LoginReply::Parse(reply);
    // The reply carries the account: only its code goes to the log.
    GameEntry::Logger().Info("LoginCallback: errorCode {0}", parsed.ErrorCode);
    if (!parsed.Success) {
        GameEntry::Logger().Error("SDK登陆失败！");
        ShowFailedTip();
        return;
    }
    GameEntry::Logger().Info("登陆返回唯一ID： account :{0}", LoginReply::Mask(parsed.Account));
    SettingManager& setting = GameEntry::Setting();
    // Stored before LoadUserData, so the setting already names this account while the modules load
    // and the procedure changes.
    SettingManagerExtend::SetString(setting, EGameConfig::UserAccount, parsed.Account);
    LoadUserData();
    // "-1" is the fallback for a setting that was never written, so no stored time means a first
    // launch and the Register event. This choice is separate from the one in LoadUserData, which
    // goes by the account records: the event and the procedure can differ.
    if (SettingManagerExtend::GetString(setting, EGameConfig::FirstLauchTime, "-1") != "-1") {
        GameEntry::Logger().Info("只有非首次登陆才能登陆打点");
        FlowGame::Get().LogEvent(FlowAnalytics::Login, parsed.Account);
    } else {
        GameEntry::Logger().Info("这里打点注册事件");
        FlowGame::Get().LogEvent(FlowAnalytics::Register, parsed.Account);
    }
}

// Pressing OK asks for the login again, and another failure returns here, so the player can retry
// without limit. No other way on is offered.
void LoginScene::ShowFailedTip() {
    WindowSeams::Get().WarnWithOkOnlyWithoutClose(kFailedTitle, kFailedContent, [this] { SDKLogin(); });
}

void LoginScene::LoadUserData() {
    GameEntry::Control().GetControl<LogicErrorControl>().Enter();
    // Must come before the count below, which is read from the account model: counting first would
    // take a returning player for a new one.
    LoadModuleData();
    bool returning = FlowGame::Get().AccountCount() > 0;
    // An account that was saved but cannot be read is rebuilt: registering would write a new game over
    // the player's other records.
    AccountCreateControl& accounts = GameEntry::Control().GetControl<AccountCreateControl>();
    // Reached only with no account record loaded. Having been saved before is what tells a damaged
    // record from a new player.
    if (!returning && accounts.WasSaved()) {
        accounts.Rebuild();
        returning = true;
    }
    GameEntry::Procedure().Change(returning ? ProcedureDefine::Login : ProcedureDefine::Register);
}

void LoginScene::LoadModuleData() {
    ModelManager& models = GameEntry::Model();
    // Module types are loaded in ascending order from 1 up to and including kModuleTypeMax. A type
    // added above that constant is not loaded here until the constant is raised.
    for (int moduleType = 1; moduleType <= kModuleTypeMax; ++moduleType) {
        models.InitModelData(static_cast<EModuleType>(moduleType));
    }
}

} // namespace brumbix
