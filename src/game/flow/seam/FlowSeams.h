#pragma once

#include "game/flow/seam/IFlowSeams.h"

namespace brumbix {

// Where the flow finds its seams. The layers above install theirs when the program starts; until then
// every question gets the answer of a game with nothing behind it, and each action is logged at Error.
class FlowSeams final {
public:
    FlowSeams() = delete;

    static IFlowSeams& Get();
    // Not owned; null restores the empty answers.
    static void Set(IFlowSeams* seams);
};

} // namespace brumbix
