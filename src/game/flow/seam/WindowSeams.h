#pragma once

#include "game/flow/seam/IWindowSeams.h"

namespace brumbix {

// Where the flow finds its window seams. The interface layer installs its own when the program starts;
// until then no window opens, and each open or dialog is logged at Error.
class WindowSeams final {
public:
    WindowSeams() = delete;

    static IWindowSeams& Get();
    // Not owned; null restores the empty answers.
    static void Set(IWindowSeams* seams);
};

} // namespace brumbix
