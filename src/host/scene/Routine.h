#pragma once

#include "host/scene/Handle.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>

namespace brumbix::host {

class Component;
class RoutineRunner;
class RoutineState;

// Names a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const { return static_cast<bool>(m_State); }
    RoutineState* State() const { return m_State.Get(); }

private:
    friend class RoutineRunner;
    friend class RoutineState;
    explicit RoutineHandle(RoutineState* state) : m_State(state) {}
    Handle<RoutineState> m_State;
};

// What a routine waits for between two steps.
struct WaitFrame {};
// Scaled seconds: stands still at time scale 0.
struct WaitSeconds {
    float seconds = 0.0f;
};
struct WaitRealSeconds {
    float seconds = 0.0f;
};
// After this frame's updates and end-of-frame steps, before its destructions.
struct WaitEndOfFrame {};

// Anything whose completion is polled: an asset request, a web request, a scene load.
template <class T>
concept AsyncOperation = requires(const T& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};

// Waits until operation.IsDone(), polled once per frame. The operation must outlive the wait.
template <AsyncOperation T>
struct WaitDone {
    const T& operation;
};
template <AsyncOperation T>
WaitDone(const T&) -> WaitDone<T>;

// The part of a running routine that the runner reads: what it waits for and who owns it.
class RoutineState : public HandleTarget {
public:
    enum class Wait { None, Frame, Seconds, RealSeconds, EndOfFrame, Operation, Routine };

    Component* Owner() const { return m_Owner; }

protected:
    void WaitFor(Wait wait, double until = 0.0);
    void WaitForOperation(bool (*poll)(const void*), const void* operation);
    // False when there is nothing to wait for (the routine ended, or it is this one).
    bool WaitForRoutine(const RoutineHandle& routine);
    // The world's summed frame time, scaled or not.
    double Now(bool real) const;
    void Fail(std::exception_ptr error) { m_Error = std::move(error); }

private:
    friend class RoutineRunner;

    RoutineRunner* m_Runner = nullptr;
    Component* m_Owner = nullptr;
    std::coroutine_handle<> m_Frame;
    Wait m_Wait = Wait::None;
    std::int64_t m_SuspendFrame = 0;
    bool m_SuspendedAtEndOfFrame = false;
    double m_Until = 0.0;
    bool (*m_Poll)(const void*) = nullptr;
    const void* m_Operation = nullptr;
    Handle<RoutineState> m_Awaited;
    Handle<RoutineState> m_Waiter;
    int m_Index = -1;
    bool m_Running = false;
    bool m_StopRequested = false;
    std::exception_ptr m_Error;
};

// The result type of a routine body: a coroutine that may co_await WaitFrame, WaitSeconds,
// WaitRealSeconds, WaitEndOfFrame, WaitDone{operation} or a RoutineHandle (until that routine ends).
// Nothing runs until it is started with Component::StartRoutine.
class Routine {
public:
    class promise_type : public RoutineState {
    public:
        // Suspends unless what it waits for already happened.
        struct Ready {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Fail(std::current_exception()); }

        std::suspend_always await_transform(WaitFrame) {
            WaitFor(Wait::Frame);
            return {};
        }
        std::suspend_always await_transform(WaitSeconds wait) {
            WaitFor(Wait::Seconds, Now(false) + wait.seconds);
            return {};
        }
        std::suspend_always await_transform(WaitRealSeconds wait) {
            WaitFor(Wait::RealSeconds, Now(true) + wait.seconds);
            return {};
        }
        std::suspend_always await_transform(WaitEndOfFrame) {
            WaitFor(Wait::EndOfFrame);
            return {};
        }
        template <AsyncOperation T>
        Ready await_transform(WaitDone<T> wait) {
            if (wait.operation.IsDone()) {
                return Ready{true};
            }
            WaitForOperation(
                [](const void* op) { return static_cast<bool>(static_cast<const T*>(op)->IsDone()); },
                &wait.operation);
            return Ready{false};
        }
        Ready await_transform(const RoutineHandle& routine) { return Ready{!WaitForRoutine(routine)}; }
    };

    Routine(Routine&& other) noexcept : m_Frame(other.m_Frame) { other.m_Frame = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Frame) {
            m_Frame.destroy();
        }
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}
    std::coroutine_handle<promise_type> m_Frame;
};

} // namespace brumbix::host
