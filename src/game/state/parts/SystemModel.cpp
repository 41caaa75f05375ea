/*
 * Selects a role's systems and resolves a system's part ids into live records held by the parts
 * model. The returned pointers still belong to that model, so they must not outlive its records.
 */
#include "game/state/parts/SystemModel.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/parts/PartsModel.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, SystemModel);

std::vector<std::int32_t> SystemModel::GetSystemIdsByRoleId(std::int32_t role, EQualityLevel q) const {
    std::vector<std::int32_t> ids;
    for (const SystemData* system : GetAll()) {
        if (system->RoleId() == role && system->QualityLevel() == q) {
            ids.push_back(system->Id());
        }
    }
    return ids;
}

std::vector<PartsData*> SystemModel::GetParts(std::int32_t systemId) const {
    std::vector<PartsData*> parts;
    const SystemData* system = Get(systemId);
    PartsModel* partsModel = GameEntry::Model().GetModel<PartsModel>();
    if (system == nullptr || partsModel == nullptr) {
        return parts;
    }
    for (std::int32_t id : system->PartsList()) {
        if (PartsData* part = partsModel->Get(id)) {
            parts.push_back(part);
        }
    }
    // The stable sort keeps parts with an equal Sort in the order of the system's list, so the
    // result doesn't shuffle between calls.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const PartsData* a, const PartsData* b) { return a->GetSort() < b->GetSort(); });
    return parts;
}

} // namespace brumbix
