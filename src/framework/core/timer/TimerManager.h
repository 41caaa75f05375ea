#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/registry/GameModule.h"

#include <cstdint>
#include <functional>

namespace brumbix {

class TimerBase;

// Runs callbacks after a delay, once or repeatedly, on the main thread during its frame step. Timers are
// kept in one list sorted by due time (equal due times in the order added) on the clock module's 64-bit
// millisecond counter, which reads the same all frame. Each frame step stops at the first timer not yet due,
// and ends after moving a repeating timer to its next place. Main thread only.
class TimerManager final : public GameModule {
public:
    TimerManager() = default;
    ~TimerManager() override;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Each returns the new timer's id. A loop of 0 or less runs until the timer is removed.
    int AddTimer(ObjectRef sender, std::uint32_t delayTime, std::function<void()> callback);
    int AddTimer(ObjectRef sender, std::uint32_t delayTime, int loop, std::function<void()> callback);
    int AddTimer(ObjectRef sender, std::uint32_t delayTime, ObjectRef userData,
                 std::function<void(ObjectRef)> callback);
    int AddTimer(ObjectRef sender, std::uint32_t delayTime, int loop, ObjectRef userData,
                 std::function<void(ObjectRef)> callback);
    // Inserts an initialised pooled timer at its sorted place; the module then owns it.
    void AddTimer(TimerBase* timer);

    // Cancels at once (the timer never runs again); it leaves the list when the frame step reaches it.
    void Remove(int timerId);
    // Cancels every timer whose owner (the sender it was added with) is owner.
    void RemoveByOwner(ObjectRef owner);
    int GetTimerId();
    // Returns every timer to the pool and starts the ids again.
    void Clear();

    // Timers in the list, cancelled ones not yet reached included.
    int Count() const { return m_Count; }
    // The clock: the clock module's milliseconds, as of this frame's clock step.
    std::uint64_t Now() const;

    void Update(float elapseSeconds, float realElapseSeconds) override;

private:
    void Insert(TimerBase* timer);
    void Unlink(TimerBase* timer);

    std::int32_t TIMEERID = INT32_MIN;
    // timeLinkedList, linked through the timers themselves so that moving one allocates nothing.
    TimerBase* m_Head = nullptr;
    TimerBase* m_Tail = nullptr;
    int m_Count = 0;
    // The timer whose callback runs now; Clear leaves it to the step to return.
    TimerBase* m_Running = nullptr;
    bool m_RunningCleared = false;
};

} // namespace brumbix
