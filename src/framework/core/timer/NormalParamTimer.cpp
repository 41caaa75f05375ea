/*
 * Runs a callback with its stored user data and sets the next due time.
 */
#include "framework/core/timer/NormalParamTimer.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"

namespace brumbix {

void NormalParamTimer::Clear() {
    TimerBase::Clear();
    DelayTime = 0;
    UserData = {};
    Callback = nullptr;
}

void NormalParamTimer::OnExecute() {
    // Counted from this run and not from the previous due time, so a late run also delays the ones
    // after it.
    ValidTime = GameEntry::Timer().Now() + DelayTime;
    if (Callback) {
        Callback(UserData);
    }
}

} // namespace brumbix
