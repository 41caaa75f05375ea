#pragma once

#include "game/state/game/IStateServices.h"

namespace brumbix {

// The game's answers to its state models: the controls a model brings with it, toasts on the main screen
// and sounds of the Sound table.
class GameStateServices final : public IStateServices {
public:
    void EnterControl(EModuleType module) override;
    void ExitControl(EModuleType module) override;
    void ShowToast(std::string_view text) override;
    void PlaySound(int soundId) override;

    // A sound of the Sound table, in its group with its priority, loop and volume; an unknown id plays
    // nothing. The sound module's id, 0 for none.
    static int PlayTableSound(int soundId);
};

} // namespace brumbix
