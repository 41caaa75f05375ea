/*
 * Holds the skill records and answers, from their current lock, level and table row, which skills
 * to list for a role and how strongly a part's production is multiplied. Loading the records makes
 * an already loaded parts model recompute its multipliers. Unlock trackers point into the records,
 * so they are released before the records are cleared or the model ends.
 */
#include "game/state/skill/SkillModel.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/role/RoleModel.h"
#include "game/state/services/IStateServices.h"
#include "game/state/table/SkillEffectTable.h"
#include "game/state/table/SkillTable.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, SkillModel);

const IPartSkillBuffer* IPartSkillBuffer::Current() {
    return GameEntry::Model().GetModel<SkillModel>();
}

void SkillModel::OnInit() {
    ModelBaseInt<SkillData>::OnInit();
    if (IStateServices* services = IStateServices::Current()) {
        services->EnterControl(ModuleType());
    }
}

void SkillModel::OnDeInit() {
    if (IStateServices* services = IStateServices::Current()) {
        services->ExitControl(ModuleType());
    }
    ReleaseTrackers();
    ModelBaseInt<SkillData>::OnDeInit();
}

void SkillModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<SkillData>::OnInitData(jsonStr);
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    // Runs after the base load, as the multipliers come from the records just read; parts not yet
    // loaded are left alone.
    if (parts != nullptr && parts->IsLoadData()) {
        parts->CalculateSkillBuffers();
    }
}

void SkillModel::Clear() {
    // Has to come before the base call: a record's ClearData only forgets its tracker, so after it
    // there is nothing left to release here.
    ReleaseTrackers();
    ModelBaseInt<SkillData>::Clear();
}

void SkillModel::ReleaseTrackers() {
    for (SkillData* skill : GetAll()) {
        skill->ReleaseTracker();
    }
}

std::vector<SkillData*> SkillModel::GetSkillsByRoleId(std::int32_t role) const {
    std::vector<SkillData*> skills;
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    const RoleData* roleData = roles != nullptr ? roles->Get(role) : nullptr;
    for (SkillData* skill : GetAll()) {
        if (skill->GetRoleId() == 0) {
            skills.push_back(skill);
            continue;
        }
        // A role without a record gets the common skills alone.
        if (skill->GetRoleId() != role || skill->IsLock() || skill->IsFullLevel() || roleData == nullptr) {
            continue;
        }
        const PartsData* part = parts != nullptr ? parts->Get(skill->PartId()) : nullptr;
        // The qualities must be equal: a role at quality 2 is not offered the skill of a part at
        // quality 1.
        if (part != nullptr && part->QualityLevel() == roleData->QualityLevel()) {
            skills.push_back(skill);
        }
    }
    std::sort(skills.begin(), skills.end(),
              [](const SkillData* a, const SkillData* b) { return a->Id() < b->Id(); });
    return skills;
}

SkillData* SkillModel::GetSkillData(ESkillType type) const {
    for (SkillData* skill : GetAll()) {
        if (skill->GetSkillType() == type) {
            return skill;
        }
    }
    return nullptr;
}

double SkillModel::GetPartSkillBuffer(std::int32_t role, std::int32_t part) const {
    const SkillEffect_TableLoader& effects = GameEntry::Table().SkillEffect();
    double buffer = 1.0;
    for (const SkillData* skill : GetAll()) {
        // GetRoleId also returns 0 for a skill without a row, so the row is tested first;
        // otherwise a query for role 0 could take it in. Factors multiply: 2 and 1.5 give 3.
        if (skill->TableData() != nullptr && skill->GetRoleId() == role && skill->PartId() == part) {
            buffer *= effects.GetPartSkillBuffer(skill->Id(), skill->CurrentLevel());
        }
    }
    return buffer;
}

} // namespace brumbix
