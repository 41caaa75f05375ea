#pragma once

#include "framework/core/fsm/FsmState.h"

namespace brumbix {

class SceneManager;

// A top-level logical scene of the game (launch, login, hall): a state of the scene machine, identified
// by its Id. Entering one opens its windows and starts its procedures.
class SceneBase : public FsmState<SceneManager> {};

} // namespace brumbix
