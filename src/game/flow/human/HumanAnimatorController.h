#pragma once

#include "host/scene/Component.h"

#include <cstdint>

namespace brumbix {

// Sits on a vehicle model's root and drives its animator through the integer parameter "Action". There
// is no animation state machine yet, so the parameter is kept here: Action() is what the model plays
// (Default, then its idle cycle).
// Settings: "initActionId" (int, 1 when absent).
class HumanAnimatorController final : public host::CopyableComponent<HumanAnimatorController> {
public:
    HumanAnimatorController() = default;

    void ReadSettings(host::ComponentSettings& settings) override;

    // Sets the animator's "Action".
    void SetAction(int id);
    // Keeps the role and the action and sets it.
    void Init(std::int32_t roleId, int actionId);
    int Action() const { return m_Action; }

    // The role this model shows.
    std::int32_t m_RoleId = 0;
    // What the controller sets when it starts.
    int m_InitActionId = 1;

protected:
    void OnStart() override;

private:
    int m_Action = 0;
};

} // namespace brumbix
