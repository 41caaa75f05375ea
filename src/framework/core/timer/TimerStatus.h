/*
 * Tells an idle timer from one at work and one cancelled.
 */
#pragma once

namespace brumbix {

enum class TimerStatus : int {
    Free = 0,
    Work = 1,
    Close = 2,
};

} // namespace brumbix
