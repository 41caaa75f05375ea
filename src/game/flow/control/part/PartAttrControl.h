#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"
#include "game/flow/control/part/PartSound.h"

#include <cstdint>

namespace brumbix {

class GameEventArgs;
class PartsData;
class PartsModel;

// The rule for buying levels of a part with coins: at most the levels left, all at the price of the
// current level, refused (and nothing changed) when the part is locked or full or the coins are short.
// Also refreshes a part's production when a part skill changes its bonus. Lives as long as the parts
// model, which enters and exits it.
class PartAttrControl final : public ControlBase {
public:
    void OnUpgradeMessage(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshPartSkillLevel(ObjectRef sender, const GameEventArgs& e);

    // The levels a request of `step` buys for a part at `level` of `maxLevel`.
    static std::int32_t LevelsToBuy(std::int32_t level, std::int32_t maxLevel, std::int32_t step);
    // The sound after `part` gained `bought` levels; None when there is none.
    static PartSound ProgressSound(const PartsModel& parts, const PartsData& part, std::int32_t bought);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
