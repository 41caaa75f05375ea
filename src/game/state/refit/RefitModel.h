#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/game/IRefitProduce.h"
#include "game/state/refit/RefitData.h"

#include <cstdint>
#include <vector>

namespace brumbix {

// The refits of every role (module Refit): which are owned, and which one is fitted to each part. At
// most one refit per role and part is fitted. Events here are dispatched at once.
class RefitModel final : public ModelBaseInt<RefitData>, public IRefitProduce {
public:
    EModuleType ModuleType() const override { return EModuleType::Refit; }

    // The refit control of game flow is entered and exited with the model.
    void OnInit() override;
    void OnDeInit() override;

    // The refits of the role, in the model's order.
    std::vector<RefitData*> GetRefitsByRoleId(std::int32_t roleId) const;
    // The first fitted refit of that role and part (part 0: the colour); null when none is fitted.
    RefitData* TryGetRefitData(std::int32_t roleId, std::int32_t partId) const;
    // Every owned refit of every role, fitted or not.
    std::vector<RefitData*> GetRefitsUnlock() const;
    // The coins per second of every owned refit, for coin production.
    double GetRefitsUnlockProduce() const override;
    // Takes off the fitted refits of the same role and part (the given one included), then fits it.
    void EquipRefit(RefitData* refitData);
    void UnloadRefit(RefitData* refitData);
};

} // namespace brumbix
