#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <cstdint>

namespace brumbix {

class GameEventArgs;

// Pays a finished role's completion reward (Define 55 seconds of production) when the player presses the
// reward window's button, then starts the role's advance. The reward window enters it while shown.
class RoleFinishRewardControl final : public ControlBase {
public:
    static constexpr std::int32_t kDefineRewardSeconds = 55;

    void OnClickRoleFinishReward(ObjectRef sender, const GameEventArgs& e);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
