#include "host/scene/Routine.h"

#include "host/scene/RoutineRunner.h"
#include "host/scene/World.h"

namespace brumbix::host {

void RoutineState::WaitFor(Wait wait, double until) {
    m_Wait = wait;
    m_Until = until;
    m_SuspendFrame = m_Runner->GetWorld().FrameCount();
    m_SuspendedAtEndOfFrame = m_Runner->InEndOfFramePass();
}

void RoutineState::WaitForOperation(bool (*poll)(const void*), const void* operation) {
    WaitFor(Wait::Operation);
    m_Poll = poll;
    m_Operation = operation;
}

bool RoutineState::WaitForRoutine(const RoutineHandle& routine) {
    RoutineState* awaited = routine.State();
    if (awaited == nullptr || awaited == this) {
        return false;
    }
    WaitFor(Wait::Routine);
    m_Awaited = routine.m_State;
    // The first waiter resumes the moment the routine ends; any other notices it in the next frame pass.
    if (!awaited->m_Waiter) {
        awaited->m_Waiter = Handle<RoutineState>(this);
    }
    return true;
}

double RoutineState::Now(bool real) const {
    const World& world = m_Runner->GetWorld();
    return real ? world.UnscaledTime() : world.Time();
}

} // namespace brumbix::host
