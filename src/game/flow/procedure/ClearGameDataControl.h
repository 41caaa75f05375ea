#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"

namespace brumbix {

// Wipes the records on its event; nothing enters it or raises the event.
class ClearGameDataControl final : public ControlBase {
public:
    void ClearGameData(ObjectRef sender, const GameEventArgs& e);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
