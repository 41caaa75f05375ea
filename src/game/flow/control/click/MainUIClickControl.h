#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <string_view>

namespace brumbix {

class GameEventArgs;

// Turns the main screen's taps into game actions while the main window is shown: a tap to earn pays one
// tap of coins, a part's upgrade button asks the part rule for the current grow step, the grow button
// switches the step between 10 and 100, a skill's upgrade button asks the skill rule (or a rewarded video
// when the level has no coin price).
class MainUIClickControl final : public ControlBase {
public:
    // The rewarded-video placement of skill levels.
    static constexpr std::string_view kSkillUpgradeScenario = "3c9e71a04bd25f";

    void OnClickCointButtonEvent(ObjectRef sender, const GameEventArgs& e);
    void OnClickPartButtonEvent(ObjectRef sender, const GameEventArgs& e);
    void OnClickGrowButtonEvent(ObjectRef sender, const GameEventArgs& e);
    void OnClickSkillButtonEvent(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdvertFinish(ObjectRef sender, const GameEventArgs& e);
    void OnClickTimeTravelButtonEvent(ObjectRef sender, const GameEventArgs& e);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
