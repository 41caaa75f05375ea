/*
 * Runs a callback without arguments and sets the next due time.
 */
#include "framework/core/timer/NormalTimerAction.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"

namespace brumbix {

void NormalTimerAction::Clear() {
    TimerBase::Clear();
    DelayTime = 0;
    // Dropping the callback also destroys what it captured, so a pooled timer keeps none of it
    // alive.
    Callback = nullptr;
}

void NormalTimerAction::OnExecute() {
    ValidTime = GameEntry::Timer().Now() + DelayTime;
    if (Callback) {
        Callback();
    }
}

} // namespace brumbix
