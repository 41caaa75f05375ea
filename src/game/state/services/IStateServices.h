#pragma once

#include "framework/core/model/EModuleType.h"

#include <string_view>

namespace brumbix {

// What the game state asks of the layers above it, which it cannot reach itself: the controls of game
// flow that a model enters when it initialises and exits when it de-initialises, a toast on the main
// screen and a sound by its id. Game flow hands its implementation to GameModel before any model is
// first used; without one these requests do nothing.
class IStateServices {
public:
    virtual ~IStateServices() = default;
    // The model of `module` initialised: its control (parts, roles, skills...) enters.
    virtual void EnterControl(EModuleType module) = 0;
    // The model of `module` de-initialised: its control exits.
    virtual void ExitControl(EModuleType module) = 0;
    virtual void ShowToast(std::string_view text) = 0;
    // A sound of the Sound table by id.
    virtual void PlaySound(int soundId) = 0;

    // The services lent to the game model, or null when there is no game model or nothing was lent.
    // GameModel, which holds them, defines it: a model that only needs the services need not see it.
    static IStateServices* Current();
};

} // namespace brumbix
