#pragma once

#include "game/state/services/IStateServices.h"

namespace brumbix {

// The flow's answers to the state models: the controls a model brings with it, toasts through the
// window seams and sounds of the Sound table.
class FlowStateServices final : public IStateServices {
public:
    void EnterControl(EModuleType module) override;
    void ExitControl(EModuleType module) override;
    void ShowToast(std::string_view text) override;
    void PlaySound(int soundId) override;
};

} // namespace brumbix
