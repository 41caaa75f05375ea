#pragma once

#include "game/state/services/IStateServices.h"

namespace brumbix {

// The game's answers to its state models: the controls a model brings with it, toasts on the main screen
// and sounds of the Sound table.
class GameStateServices final : public IStateServices {
public:
    void EnterControl(EModuleType module) override;
    void ExitControl(EModuleType module) override;
    void ShowToast(std::string_view text) override;
    void PlaySound(int soundId) override;
};

} // namespace brumbix
