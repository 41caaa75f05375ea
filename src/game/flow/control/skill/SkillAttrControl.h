#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

namespace brumbix {

class GameEventArgs;

// Applies an accepted skill upgrade: raises the level and charges its coins. The click control has
// already decided that the upgrade may go ahead; the charge is still checked here, when it is made, at
// the price of that moment, because two taps in one frame both pass that decision before either is
// charged. Lives as long as the skills model, which enters and exits it.
class SkillAttrControl final : public ControlBase {
public:
    // UpgradeSkill (int skill id, int levels, float coin cost; 0 or less when paid by an advert).
    void OnSkillUpgradeMessage(ObjectRef sender, const GameEventArgs& e);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
