/*
 * Creates a role in steps: it checks the table row, has the other create controls make parts,
 * skills and refits, and saves the role's own record last. An unknown or closed role, or one
 * without parts, ends with false before a skill, refit or role record is written.
 */
#include "game/flow/create/RoleCreateControl.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/NewGameRecords.h"
#include "game/flow/create/PartCreateControl.h"
#include "game/flow/create/RefitCreateControl.h"
#include "game/flow/create/SkillCreateControl.h"
#include "game/flow/seam/FlowGame.h"
#include "game/state/event/EventID.h"
#include "game/state/table/RoleTable.h"

namespace brumbix {

namespace {
constexpr int kLockTypeUnLock = 1;
constexpr int kQualityOne = 1;
} // namespace

bool RoleCreateControl::Create(std::int32_t roleId) {
    const Role_TableLoader& roles = GameEntry::Table().Role();
    // Must come before the Item call below, whose result is used without a null check.
    if (!roles.Contains(roleId)) {
        return false;
    }
    if (roles.Item(roleId)->Open() == 0) {
        GameEntry::Logger().Warning("角色Id:{0} 未开放，暂时不能使用", roleId);
        return false;
    }
    ControlManager& controls = GameEntry::Control();
    // A role whose parts cannot be made would be charged for and shown with nothing to build.
    if (!controls.GetControl<PartCreateControl>().CreatePartsByRoleId(roleId)) {
        return false;
    }
    controls.GetControl<SkillCreateControl>().CreateSkillByRoleId(roleId);
    controls.GetControl<RefitCreateControl>().Create(roleId);

    IFlowGame& game = FlowGame::Get();
    JsonData record = JsonData::object();
    record["Id"] = roleId;
    record["CurrentLevel"] = 0;
    record["MaxLevel"] = game.GetTotalLevel(roleId);
    record["LockType"] = kLockTypeUnLock;
    record["QualityLevel"] = kQualityOne;
    record["SystemList"] = game.GetSystemIdsByRoleId(roleId);
    SaveNewRecord(EModuleType::Role, record);

    // Fired after the role record is handed over, so a listener that looks up the role can find
    // it.
    GameEntry::Event().Fire(this, EventID::Task_UnLockCarNum);
    return true;
}

} // namespace brumbix
