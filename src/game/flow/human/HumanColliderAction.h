#pragma once

#include "game/flow/human/EHumanAnim.h"
#include "host/scene/Component.h"

namespace brumbix {

// A tap target on a vehicle model (with a BoxCollider on the "Actor" layer): a tap on it plays its
// action when the current role is finished.
// Settings: "humanAnim" (an EHumanAnim value; 4 ClickBody, 5 ClickHand).
class HumanColliderAction final : public host::CopyableComponent<HumanColliderAction> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;

    // Fires PlayHumanAnim (90019) <current role, humanAnim> at once, for a role at full level.
    void PlayHumanAnim();

    EHumanAnim humanAnim = EHumanAnim::None;
};

} // namespace brumbix
