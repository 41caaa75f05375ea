#include "game/flow/procedure/ClearGameDataControl.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/event/EventID.h"

namespace brumbix {

void ClearGameDataControl::OnEnter() {
    GameEntry::Event().Subscribe(EventID::ClearGameData,
                                 EventHandler::Of<&ClearGameDataControl::ClearGameData>(this));
}

void ClearGameDataControl::OnExit() {
    GameEntry::Event().Unsubscribe(EventID::ClearGameData,
                                   EventHandler::Of<&ClearGameDataControl::ClearGameData>(this));
}

void ClearGameDataControl::ClearGameData(ObjectRef, const GameEventArgs&) {
    // Every event carries a payload here, so the coin production's exit is left to the login path.
    GameEntry::Model().Clear();
}

} // namespace brumbix
