/*
 * Answers which refits are owned or fitted by scanning the model's records, and switches them
 * between fitted and merely owned. No index or cached total is kept, so each query reflects the
 * statuses as they stand at that moment. Status changes go through the records themselves, and the
 * model's own part events follow once the records are settled.
 */
#include "game/state/refit/RefitModel.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/event/EventID.h"
#include "game/state/services/IStateServices.h"

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, RefitModel);

void RefitModel::OnInit() {
    ModelBaseInt<RefitData>::OnInit();
    if (IStateServices* services = IStateServices::Current()) {
        services->EnterControl(ModuleType());
    }
}

void RefitModel::OnDeInit() {
    ModelBaseInt<RefitData>::OnDeInit();
    if (IStateServices* services = IStateServices::Current()) {
        services->ExitControl(ModuleType());
    }
}

std::vector<RefitData*> RefitModel::GetRefitsByRoleId(std::int32_t roleId) const {
    std::vector<RefitData*> refits;
    for (RefitData* refit : GetAll()) {
        if (refit->GetRoleId() == roleId) {
            refits.push_back(refit);
        }
    }
    return refits;
}

RefitData* RefitModel::TryGetRefitData(std::int32_t roleId, std::int32_t partId) const {
    for (RefitData* refit : GetAll()) {
        if (refit->GetRoleId() == roleId && refit->GetPartId() == partId &&
            refit->RefitStatus() == ERefitStatus::Equip) {
            return refit;
        }
    }
    return nullptr;
}

// Equip and Unload both count as owned, so taking a refit off does not drop it from this list or
// from the production sum built on it.
std::vector<RefitData*> RefitModel::GetRefitsUnlock() const {
    std::vector<RefitData*> owned;
    for (RefitData* refit : GetAll()) {
        if (refit->RefitStatus() == ERefitStatus::Equip || refit->RefitStatus() == ERefitStatus::Unload) {
            owned.push_back(refit);
        }
    }
    return owned;
}

double RefitModel::GetRefitsUnlockProduce() const {
    double produce = 0.0;
    for (const RefitData* refit : GetRefitsUnlock()) {
        produce += refit->GetProduce();
    }
    return produce;
}

// Fitted refits of the slot go to Unload before the new one becomes Equip, so two are never fitted
// at once. Between the two steps the slot is empty, and TryGetRefitData returns null for it. The
// status the refit had before is not checked here.
void RefitModel::EquipRefit(RefitData* refitData) {
    if (refitData == nullptr) {
        return;
    }
    const std::int32_t roleId = refitData->GetRoleId();
    const std::int32_t partId = refitData->GetPartId();
    for (RefitData* refit : GetAll()) {
        if (refit->GetRoleId() == roleId && refit->GetPartId() == partId &&
            refit->RefitStatus() == ERefitStatus::Equip) {
            refit->RefreshRefitStatus(ERefitStatus::Unload);
        }
    }
    refitData->RefreshRefitStatus(ERefitStatus::Equip);
    // Fired last, so a listener that looks up the slot already finds the new refit.
    GameEntry::Event().FireNow(ObjectRef(this), EventID::RefitPartEquip, refitData->Id(), partId);
}

void RefitModel::UnloadRefit(RefitData* refitData) {
    if (refitData == nullptr) {
        return;
    }
    refitData->RefreshRefitStatus(ERefitStatus::Unload);
    GameEntry::Event().FireNow(ObjectRef(this), EventID::RefitPartUnload, refitData->Id(),
                               refitData->GetPartId());
}

} // namespace brumbix
