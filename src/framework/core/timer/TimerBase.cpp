/*
 * Holds the run steps that timers share: OnInit makes a timer active, Excute makes one attempt,
 * and Clear resets it to a blank state.
 */
#include "framework/core/timer/TimerBase.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"

namespace brumbix {

void TimerBase::Clear() {
    Id = 0;
    ValidTime = 0;
    Status = TimerStatus::Free;
    MaxLoop = 0;
    CurLoop = 0;
    Used = {};
    m_Prev = nullptr;
    m_Next = nullptr;
}

bool TimerBase::IsValid() const {
    return GameEntry::Timer().Now() >= ValidTime;
}

bool TimerBase::Excute() {
    if (IsClose()) {
        return true;
    }
    if (!IsValid()) {
        return false;
    }
    OnExecute();
    // Counted after the callback returns, so a run that throws is not counted.
    ++CurLoop;
    return true;
}

// Leaves ValidTime alone; the caller sets it before the timer is inserted.
void TimerBase::OnInit(ObjectRef user, int id, int maxloop) {
    Used = user;
    Id = id;
    MaxLoop = maxloop;
    CurLoop = 0;
    Status = TimerStatus::Work;
}

} // namespace brumbix
