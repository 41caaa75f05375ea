/*
 * Keeps timers in a linked list sorted by due time and runs the due ones from the head. AddTimer
 * takes a timer from the pool, fills it in and inserts it; the remove methods only mark timers
 * closed, and Update unlinks and releases them when it reaches them. Clear unlinks at once, so
 * m_Running and m_RunningCleared leave the release of a running timer to Update.
 */
#include "framework/core/timer/TimerManager.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/timer/NormalParamTimer.h"
#include "framework/core/timer/NormalTimerAction.h"
#include "framework/core/timer/TimerBase.h"

namespace brumbix {

TimerManager& GameEntry::Timer() {
    return static_cast<TimerManager&>(Slot(ModuleSlot::Timer));
}

TimerManager::~TimerManager() {
    // The module may outlive the pool at process exit, so its timers are freed here, not returned.
    while (m_Head != nullptr) {
        TimerBase* t = m_Head;
        Unlink(t);
        delete t;
    }
}

std::uint64_t TimerManager::Now() const {
    return GameEntry::Time().TotalMilliseconds();
}

int TimerManager::GetTimerId() {
    // Ids wrap from the largest back to the smallest instead of overflowing.
    TIMEERID = static_cast<std::int32_t>(static_cast<std::uint32_t>(TIMEERID) + 1u);
    return TIMEERID;
}

int TimerManager::AddTimer(ObjectRef sender, std::uint32_t delayTime, std::function<void()> callback) {
    return AddTimer(sender, delayTime, 1, std::move(callback));
}

int TimerManager::AddTimer(ObjectRef sender, std::uint32_t delayTime, int loop,
                           std::function<void()> callback) {
    const int id = GetTimerId();
    auto* timer = ReferencePool::Acquire<NormalTimerAction>();
    timer->DelayTime = delayTime;
    timer->Callback = std::move(callback);
    timer->OnInit(sender, id, loop);
    // Must be set before the insert, which sorts by it. With the clock at 1000 and a delay of 250,
    // the first run is due at 1250.
    timer->ValidTime = Now() + delayTime;
    AddTimer(timer);
    return id;
}

int TimerManager::AddTimer(ObjectRef sender, std::uint32_t delayTime, ObjectRef userData,
                           std::function<void(ObjectRef)> callback) {
    return AddTimer(sender, delayTime, 1, userData, std::move(callback));
}

int TimerManager::AddTimer(ObjectRef sender, std::uint32_t delayTime, int loop, ObjectRef userData,
                           std::function<void(ObjectRef)> callback) {
    const int id = GetTimerId();
    auto* timer = ReferencePool::Acquire<NormalParamTimer>();
    timer->DelayTime = delayTime;
    timer->UserData = userData;
    timer->Callback = std::move(callback);
    timer->OnInit(sender, id, loop);
    timer->ValidTime = Now() + delayTime;
    AddTimer(timer);
    return id;
}

void TimerManager::AddTimer(TimerBase* timer) {
    if (timer != nullptr) {
        Insert(timer);
    }
}

void TimerManager::Remove(int timerId) {
    for (TimerBase* t = m_Head; t != nullptr; t = t->m_Next) {
        if (t->Id == timerId) {
            // Only marked, because a callback may call this while Update still holds the timer and
            // its links.
            t->Close();
            return;
        }
    }
}

void TimerManager::RemoveByOwner(ObjectRef owner) {
    // A null owner would match every timer that was added without one.
    if (owner.IsNull()) {
        return;
    }
    for (TimerBase* t = m_Head; t != nullptr; t = t->m_Next) {
        if (t->Used == owner) {
            t->Close();
        }
    }
}

void TimerManager::Clear() {
    while (m_Head != nullptr) {
        TimerBase* t = m_Head;
        Unlink(t);
        if (t == m_Running) {
            // Its callback is still on the stack; the step returns it once the callback is done.
            t->Close();
            m_RunningCleared = true;
        } else {
            ReferencePool::Release(t);
        }
    }
    // Ids held from before must be dropped, since the same values are handed out again.
    TIMEERID = INT32_MIN;
}

void TimerManager::Update(float, float) {
    TimerBase* t = m_Head;
    while (t != nullptr) {
        m_Running = t;
        m_RunningCleared = false;
        bool ran = false;
        try {
            ran = t->Excute();
        } catch (...) {
            m_Running = nullptr;
            // A timer that Clear took off the list has no other owner, so it is released before
            // the exception goes on.
            if (m_RunningCleared) {
                ReferencePool::Release(t);
            }
            throw;
        }
        m_Running = nullptr;
        // Clear unlinked t, so there is no next to follow; timers the callback added afterwards
        // wait for the next step.
        if (m_RunningCleared) {
            ReferencePool::Release(t);
            return;
        }
        if (!ran) {
            return;
        }
        // With MaxLoop 3, runs 1 and 2 go on to the re-insert below and run 3 ends here, as does a
        // closed timer.
        if (t->IsFinish()) {
            // Read after the callback, which may have changed the list, and before Unlink resets
            // it.
            TimerBase* next = t->m_Next;
            Unlink(t);
            ReferencePool::Release(t);
            t = next;
            continue;
        }
        // Excute has already moved ValidTime, so the timer is sorted in again. Returning
        // afterwards keeps a repeating timer with delay 0, which is due again at once, from
        // looping for ever within one step.
        Unlink(t);
        Insert(t);
        return;
    }
}

// Passing equal due times keeps the order of adding: a new 200 goes behind 100, 200, 200 and
// before 300. The timer must not be linked already, as its links are overwritten.
void TimerManager::Insert(TimerBase* timer) {
    TimerBase* at = m_Head;
    while (at != nullptr && at->ValidTime <= timer->ValidTime) {
        at = at->m_Next;
    }
    timer->m_Next = at;
    timer->m_Prev = at != nullptr ? at->m_Prev : m_Tail;
    if (timer->m_Prev != nullptr) {
        timer->m_Prev->m_Next = timer;
    } else {
        m_Head = timer;
    }
    if (at != nullptr) {
        at->m_Prev = timer;
    } else {
        m_Tail = timer;
    }
    ++m_Count;
}

// A null neighbour means the timer is at that end, so head or tail moves instead. The timer must
// be in the list: an unlinked one would set both ends to null.
void TimerManager::Unlink(TimerBase* timer) {
    if (timer->m_Prev != nullptr) {
        timer->m_Prev->m_Next = timer->m_Next;
    } else {
        m_Head = timer->m_Next;
    }
    if (timer->m_Next != nullptr) {
        timer->m_Next->m_Prev = timer->m_Prev;
    } else {
        m_Tail = timer->m_Prev;
    }
    timer->m_Prev = nullptr;
    timer->m_Next = nullptr;
    --m_Count;
}

} // namespace brumbix
