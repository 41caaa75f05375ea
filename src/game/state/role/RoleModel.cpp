/*
 * Keeps a record for each role-table row and answers questions about unlocking and scene speed
 * from those records. Initialisation fills the gaps with placeholders, publishes the id list,
 * builds the scene steps and only then enters the control. RegisterUnlock is a separate call that
 * moves waiting roles on from their starting state. Trackers and timers point into the records, so
 * they are ended before the base class clears anything.
 */
#include "game/state/role/RoleModel.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/services/IStateServices.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/RoleTable.h"

#include <string>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, RoleModel);

void RoleModel::OnInit() {
    ModelBaseInt<RoleData>::OnInit();
    TableManager& tables = GameEntry::Table();
    std::string ids = "[";
    for (const Tab_Role* row : tables.Role().GetAll()) {
        // Roles that already have a record keep it; a placeholder is added just for the rest.
        if (Get(row->Id()) == nullptr) {
            Pooled<RoleData> placeholder = AcquirePooled<RoleData>();
            placeholder->InitPlaceholder(row);
            Add(std::move(placeholder));
        }
        // The text starts as a lone bracket, so a length above 1 means an id is already there and
        // a comma is due. Rows 1, 2 and 3 give [1,2,3].
        if (ids.size() > 1) {
            ids += ',';
        }
        ids += std::to_string(row->Id());
    }
    ids += ']';
    SettingManagerExtend::SetModule(GameEntry::Setting(), ModuleType(), ids);

    const Define_TableLoader& define = tables.Define();
    // The order matters: thresholds must fall from 100 to 0, because GetSceneEffect takes the
    // first one that fits.
    m_SceneEffects[0].Init(100, define.GetFloat(42), define.GetInt(46));
    m_SceneEffects[1].Init(70, define.GetFloat(41), define.GetInt(45));
    m_SceneEffects[2].Init(30, define.GetFloat(40), define.GetInt(44));
    m_SceneEffects[3].Init(0, define.GetFloat(39), define.GetInt(43));

    if (IStateServices* services = IStateServices::Current()) {
        services->EnterControl(ModuleType());
    }
}

void RoleModel::OnDeInit() {
    if (IStateServices* services = IStateServices::Current()) {
        services->ExitControl(ModuleType());
    }
    ReleaseOwned();
    ModelBaseInt<RoleData>::OnDeInit();
}

void RoleModel::Clear() {
    ReleaseOwned();
    ModelBaseInt<RoleData>::Clear();
}

// RoleData::ClearData merely forgets its tracker and timer, so they must be ended here while the
// records still exist. Otherwise a tracker could call back into a cleared role.
void RoleModel::ReleaseOwned() {
    TimerManager& timers = GameEntry::Timer();
    for (RoleData* role : GetAll()) {
        role->ReleaseTracker();
        timers.RemoveByOwner(ObjectRef(role));
    }
}

// NoUsed counts as waiting because placeholders start there; without it RegisterUnlock would pass
// them over.
bool RoleModel::IsWaiting(const RoleData& role) {
    const ELockType lock = role.LockType();
    return lock == ELockType::Lock || lock == ELockType::Expect || lock == ELockType::NoUsed;
}

void RoleModel::RegisterUnlock() {
    for (RoleData* role : GetAll()) {
        if (IsWaiting(*role)) {
            role->RegisterUnlock();
        }
    }
}

// Walks the table rather than the records, which is what gives the result its table order.
std::vector<RoleData*> RoleModel::GetActiveRoles() const {
    std::vector<RoleData*> roles;
    for (const Tab_Role* row : GameEntry::Table().Role().GetAll()) {
        RoleData* role = Get(row->Id());
        if (role != nullptr && role->LockType() == ELockType::UnLock) {
            roles.push_back(role);
        }
    }
    return roles;
}

std::vector<RoleData*> RoleModel::GetUnlockRoles() const {
    std::vector<RoleData*> roles;
    for (RoleData* role : GetAll()) {
        if (role->IsUpdate()) {
            roles.push_back(role);
        }
    }
    return roles;
}

bool RoleModel::IsHaveLockRole() const {
    for (const RoleData* role : AllRecords()) {
        // The guide flag is tested first, so a role marked by FinishGuide no longer raises this
        // signal, however affordable it is.
        if (IsWaiting(*role) && !role->IsGuide() && role->IsCanUnlock() && role->CheckPreProgress()) {
            return true;
        }
    }
    return false;
}

void RoleModel::FinishGuide() {
    for (RoleData* role : GetAll()) {
        if (IsWaiting(*role) && role->IsCanUnlock()) {
            role->FinishGuide();
        }
    }
}

const SceneEffectData* RoleModel::GetSceneEffect(std::int32_t roleId) const {
    const RoleData* role = Get(roleId);
    if (role == nullptr) {
        return nullptr;
    }
    const float percent = role->GetProgress() * 100.0f;
    // At 45% the steps 100 and 70 are passed over and 30 is returned. The step at 0 catches
    // everything below 30.
    for (const SceneEffectData& step : m_SceneEffects) {
        if (static_cast<float>(step.Id) <= percent) {
            return &step;
        }
    }
    return nullptr;
}

float RoleModel::GetSceneSpeed(std::int32_t stepId) const {
    for (const SceneEffectData& step : m_SceneEffects) {
        if (step.Id == stepId) {
            return step.Speed;
        }
    }
    return 1.0f;
}

} // namespace brumbix
