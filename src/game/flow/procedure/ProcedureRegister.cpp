/*
 * Creates a new player's records around one starting role taken from the tables. OnEnter checks
 * the role id first, then runs the create controls in order, ending with the role itself, whose
 * result decides whether the game goes on to Login. Either failure is logged and leaves the
 * procedure where it is.
 */
#include "game/flow/procedure/ProcedureRegister.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/create/AccountCreateControl.h"
#include "game/flow/create/GuideCreateControl.h"
#include "game/flow/create/LimitGiftControl.h"
#include "game/flow/create/RoleCreateControl.h"
#include "game/flow/create/SkillCreateControl.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/RoleTable.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureRegister);

namespace {
constexpr std::int32_t kStartRole = 1;
}

int ProcedureRegister::Id() const {
    return ProcedureDefine::Register;
}

void ProcedureRegister::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    // The starting role is set by data: entry 1 of the define table holds its id.
    const std::int32_t roleId = GameEntry::Table().Define().GetInt(kStartRole);
    // Checked before anything is created, so an id missing from the role table leaves no account,
    // guide, skill or gift records behind.
    if (!GameEntry::Table().Role().Contains(roleId)) {
        GameEntry::Logger().Error("账号创建时，角色Id:{0}不存在", roleId);
        return;
    }
    ControlManager& controls = GameEntry::Control();
    // The account is created with the same id as the role below; login later looks the role up
    // through the account's current role id.
    controls.GetControl<AccountCreateControl>().Create(roleId);
    controls.GetControl<GuideCreateControl>().Create();
    controls.GetControl<SkillCreateControl>().CreateCommonSkill();
    controls.GetControl<LimitGiftControl>().Create();
    // The one create call whose result is tested. Login needs the current role to exist, so a
    // false result logs an error and does not change procedure.
    if (controls.GetControl<RoleCreateControl>().Create(roleId)) {
        GameEntry::Procedure().Change(ProcedureDefine::Login);
    } else {
        GameEntry::Logger().Error("角色创建失败.....");
    }
}

} // namespace brumbix
