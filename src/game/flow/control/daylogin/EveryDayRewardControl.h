#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

namespace brumbix {

class GameEventArgs;

// The daily login reward: on the first start of a login day it opens the daily window and waits for its
// claim; otherwise it shows the profit window while limited-time gifts run.
class EveryDayRewardControl final : public ControlBase {
public:
    // True while the daily window waits for its claim.
    bool GetReward() const { return m_GetReward; }

    void RewardHandler(ObjectRef sender, const GameEventArgs& e);

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

private:
    bool m_GetReward = false;
};

} // namespace brumbix
