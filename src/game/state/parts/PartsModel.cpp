/*
 * Holds the part records and answers sums and selections over them by scanning the whole set on
 * each call. Its start and end also enter and leave the module's control through the state
 * services, when those exist. Unlock trackers point into the records, so both ways of dropping
 * records release the trackers first.
 */
#include "game/state/parts/PartsModel.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/role/RoleModel.h"
#include "game/state/services/IStateServices.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, PartsModel);

void PartsModel::OnInit() {
    ModelBaseInt<PartsData>::OnInit();
    if (IStateServices* services = IStateServices::Current()) {
        services->EnterControl(ModuleType());
    }
}

// The control leaves while the records still exist, then the trackers go, and the base class tears
// down last.
void PartsModel::OnDeInit() {
    if (IStateServices* services = IStateServices::Current()) {
        services->ExitControl(ModuleType());
    }
    ReleaseTrackers();
    ModelBaseInt<PartsData>::OnDeInit();
}

void PartsModel::Clear() {
    ReleaseTrackers();
    ModelBaseInt<PartsData>::Clear();
}

// Must run before the records are cleared: PartsData::ClearData just forgets its handle, which
// would leave a tracker calling into a cleared record.
void PartsModel::ReleaseTrackers() {
    for (PartsData* part : GetAll()) {
        part->ReleaseTracker();
    }
}

// Locked parts are included. The comparison relies on the quality enum being ordered from low to
// high.
std::vector<PartsData*> PartsModel::GetPartsByRoleId(std::int32_t role, EQualityLevel q) const {
    std::vector<PartsData*> parts;
    for (PartsData* part : GetAll()) {
        if (part->RoleId() == role && part->QualityLevel() <= q) {
            parts.push_back(part);
        }
    }
    return parts;
}

std::vector<PartsData*> PartsModel::GetUnlockPartsByRoleId(std::int32_t role) const {
    std::vector<PartsData*> parts;
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    const RoleData* roleData = roles != nullptr ? roles->Get(role) : nullptr;
    if (roleData == nullptr) {
        return parts;
    }
    for (PartsData* part : GetAll()) {
        if (part->RoleId() == role && !part->IsLock() && part->QualityLevel() <= roleData->QualityLevel()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Counts locked parts too, unlike the overload without arguments. The sum runs in 64 bits and is
// clamped to the 32-bit range at the end.
std::int32_t PartsModel::GetTotalLevel(std::int32_t role, EQualityLevel q) const {
    std::int64_t total = 0;
    for (const PartsData* part : GetAll()) {
        if (part->RoleId() == role && part->QualityLevel() == q) {
            total += part->GetMaxLevel();
        }
    }
    return Saturate::AddInt32(0, total);
}

std::int64_t PartsModel::GetTotalLevel() const {
    std::int64_t total = 0;
    for (const PartsData* part : GetAll()) {
        if (!part->IsLock()) {
            total += part->CurrentLevel();
        }
    }
    return total;
}

// Locked parts are skipped because OnPartUnlock computes their multiplier when they open.
void PartsModel::CalculateSkillBuffers() {
    for (PartsData* part : GetAll()) {
        if (!part->IsLock()) {
            part->CalculateSkillBuffer();
        }
    }
}

} // namespace brumbix
