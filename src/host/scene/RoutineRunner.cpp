#include "host/scene/RoutineRunner.h"

#include "host/Console.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

#include <exception>
#include <string>
#include <utility>

namespace brumbix::host {

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

} // namespace

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.m_Frame) {
        return {};
    }
    GameObject& object = owner.GetGameObject();
    if (owner.m_Destroyed || !object.ActiveInHierarchy()) {
        ConsolePrint(ConsoleLevel::Warning,
                     "StartRoutine: \"" + object.Name() +
                         "\" is not active in the hierarchy; the routine does not run.");
        return {};
    }
    std::coroutine_handle<Routine::promise_type> frame = std::exchange(routine.m_Frame, nullptr);
    RoutineState& state = frame.promise();
    state.m_Runner = this;
    state.m_Owner = &owner;
    state.m_Frame = frame;
    state.m_Index = static_cast<int>(m_Active.size());
    m_Active.push_back(&state);
    ++owner.m_RoutineCount;
    RoutineHandle handle(&state);
    World::Scope scope(m_World);
    Step(state);
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& routine) {
    RoutineState* state = routine.State();
    if (state == nullptr || state->m_Runner != this) {
        return;
    }
    if (state->m_Running) {
        // Its frame is on the stack: ended once the current step returns.
        state->m_StopRequested = true;
        return;
    }
    World::Scope scope(m_World);
    Finish(*state);
}

void RoutineRunner::StopAll(Component& owner) {
    World::Scope scope(m_World);
    for (std::size_t i = 0; i < m_Active.size() && owner.m_RoutineCount > 0; ++i) {
        RoutineState* state = m_Active[i];
        if (state == nullptr || state->m_Owner != &owner) {
            continue;
        }
        if (state->m_Running) {
            state->m_StopRequested = true;
        } else {
            Finish(*state);
        }
    }
}

bool RoutineRunner::IsReady(const RoutineState& state, bool endOfFramePass) const {
    using Wait = RoutineState::Wait;
    const std::int64_t frame = m_World.FrameCount();
    if (endOfFramePass) {
        // Waits begun during this very pass resume at the next frame's end.
        return state.m_Wait == Wait::EndOfFrame &&
               (state.m_SuspendFrame < frame || !state.m_SuspendedAtEndOfFrame);
    }
    const bool nextFrame = frame > state.m_SuspendFrame;
    switch (state.m_Wait) {
    case Wait::Frame:
        return nextFrame;
    case Wait::Seconds:
        return nextFrame && m_World.Time() >= state.m_Until;
    case Wait::RealSeconds:
        return nextFrame && m_World.UnscaledTime() >= state.m_Until;
    case Wait::Operation:
        return nextFrame && state.m_Poll(state.m_Operation);
    case Wait::Routine:
        return !state.m_Awaited;
    case Wait::EndOfFrame:
    case Wait::None:
        return false;
    }
    return false;
}

void RoutineRunner::ResumeFramePass() {
    World::Scope scope(m_World);
    // Routines started during the pass ran their first step already.
    const std::size_t count = m_Active.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* state = m_Active[i];
        if (state != nullptr && !state->m_Running && IsReady(*state, false)) {
            Step(*state);
        }
    }
    Compact();
}

void RoutineRunner::ResumeEndOfFramePass() {
    World::Scope scope(m_World);
    m_InEndOfFramePass = true;
    const std::size_t count = m_Active.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* state = m_Active[i];
        if (state != nullptr && !state->m_Running && IsReady(*state, true)) {
            Step(*state);
        }
    }
    m_InEndOfFramePass = false;
    Compact();
}

void RoutineRunner::Step(RoutineState& state) {
    state.m_Running = true;
    state.m_Wait = RoutineState::Wait::None;
    state.m_Awaited.Reset();
    state.m_Frame.resume();
    state.m_Running = false;
    if (!state.m_Frame.done() && !state.m_StopRequested) {
        return;
    }
    if (state.m_Error) {
        ConsolePrint(ConsoleLevel::Error, "A routine of \"" + state.m_Owner->GetGameObject().Name() +
                                              "\" ended with an error: " + Describe(state.m_Error));
    }
    const Handle<RoutineState> waiter = state.m_Waiter;
    Finish(state);
    // Destroying the frame may have ended the waiter too, hence the handle.
    if (RoutineState* next = waiter.Get(); next != nullptr && !next->m_Running &&
                                           next->m_Wait == RoutineState::Wait::Routine && !next->m_Awaited) {
        Step(*next);
    }
}

void RoutineRunner::Finish(RoutineState& state) {
    if (state.m_Index >= 0) {
        m_Active[static_cast<std::size_t>(state.m_Index)] = nullptr;
        state.m_Index = -1;
        ++m_Holes;
    }
    if (state.m_Owner != nullptr) {
        --state.m_Owner->m_RoutineCount;
        state.m_Owner = nullptr;
    }
    state.ReleaseHandles();
    std::coroutine_handle<> frame = std::exchange(state.m_Frame, nullptr);
    frame.destroy();
}

void RoutineRunner::Compact() {
    if (m_Holes == 0) {
        return;
    }
    std::size_t kept = 0;
    for (RoutineState* state : m_Active) {
        if (state != nullptr) {
            state->m_Index = static_cast<int>(kept);
            m_Active[kept++] = state;
        }
    }
    m_Active.resize(kept);
    m_Holes = 0;
}

void RoutineRunner::Clear() {
    for (std::size_t i = 0; i < m_Active.size(); ++i) {
        if (RoutineState* state = m_Active[i]) {
            Finish(*state);
        }
    }
    m_Active.clear();
    m_Holes = 0;
}

} // namespace brumbix::host
