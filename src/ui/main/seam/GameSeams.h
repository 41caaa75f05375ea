#pragma once

#include "game/flow/seam/FlowStateServices.h"
#include "ui/main/seam/GameWindowSeams.h"

namespace brumbix {

// The game's answers, put in place once the boot scene has made the modules and models: the flow's
// window seams, the state models' services, the shop rows the store prices, and the profit window a gift
// opens. Owned by the program; it must outlive the registry's end, which still asks the services.
class GameSeams final {
public:
    GameSeams() = default;
    GameSeams(const GameSeams&) = delete;
    GameSeams& operator=(const GameSeams&) = delete;

    void Install();
    // False: the tutorial guide window is never opened.
    void SetGuideShown(bool shown) { m_Windows.SetGuideShown(shown); }
    // Takes the seams back; the registry may be gone already.
    void Uninstall();

private:
    GameWindowSeams m_Windows;
    FlowStateServices m_State;
};

} // namespace brumbix
