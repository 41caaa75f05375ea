#pragma once

#include "ui/main/seam/GameFlowSeams.h"
#include "ui/main/seam/GameStateServices.h"

namespace brumbix {

// The game's answers, put in place once the boot scene has made the modules and models: the flow's
// seams, the state models' services, the shop rows the store prices, and the profit window a gift
// opens. Owned by the program; it must outlive the registry's end, which still asks the services.
class GameSeams final {
public:
    GameSeams() = default;
    GameSeams(const GameSeams&) = delete;
    GameSeams& operator=(const GameSeams&) = delete;

    void Install();
    // Takes the seams back; the registry may be gone already.
    void Uninstall();

private:
    GameFlowSeams m_Flow;
    GameStateServices m_State;
};

} // namespace brumbix
