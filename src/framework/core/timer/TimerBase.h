#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/pool/IReference.h"
#include "framework/core/timer/TimerStatus.h"

#include <cstdint>

namespace brumbix {

class TimerManager;

// A pooled timer in the timer module's list, due at ValidTime on the module's millisecond clock.
class TimerBase : public IReference {
public:
    void Clear() override;
    virtual void Close() { Status = TimerStatus::Close; }
    // Due: the clock has reached ValidTime.
    virtual bool IsValid() const;
    virtual bool IsClose() const { return Status == TimerStatus::Close; }

    // One attempt: a closed timer succeeds without running, one not yet due fails, a due one runs.
    bool Excute();
    // Closed, or every one of MaxLoop runs made.
    bool IsFinish() const { return IsClose() || (MaxLoop > 0 && CurLoop >= MaxLoop); }
    void OnInit(ObjectRef user, int id, int maxloop);

    int Id = 0;
    std::uint64_t ValidTime = 0;
    TimerStatus Status = TimerStatus::Free;
    // Runs to make; 0 or less runs until cancelled.
    int MaxLoop = 0;
    int CurLoop = 0;
    // The owner, whose exit or clearing removes the timer.
    ObjectRef Used;

protected:
    // Sets the next due time from now, then calls the callback.
    virtual void OnExecute() = 0;

private:
    friend class TimerManager;
    TimerBase* m_Prev = nullptr;
    TimerBase* m_Next = nullptr;
};

} // namespace brumbix
