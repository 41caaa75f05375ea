#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/core/routine/CoroutineBehaviour.h"
#include "host/scene/Handle.h"

#include <cstdint>
#include <deque>

namespace brumbix {

namespace host {
class GameObject;
}

// A pool of worker objects under one parent, handed out one per multi-frame job and taken back when the
// job ends. The pool only grows.
class CoroutineManager final : public GameModule {
public:
    static constexpr int kInitialWorkers = 20;

    // Starts the pool afresh under parent with 20 idle workers, named "work001" on.
    void Initialize(host::GameObject& parent);
    // The oldest idle worker, or a new one when none is idle. The user is not recorded. Null (with an
    // Error line) only when there is no parent to make a worker under.
    CoroutineBehaviour* GetCoroutine(const void* user = nullptr);
    // Stops every routine on the worker and puts it at the end of the idle queue. Nothing for no worker,
    // a destroyed one, or one already idle.
    void Release(CoroutineBehaviour* behaviour);

    int MaxCount() const { return m_Index; }
    int UsedCount() const { return m_Used; }
    int FreeCount() const { return static_cast<int>(m_FreeQueue.size()); }

private:
    CoroutineBehaviour* CreateWorker();

    std::int32_t m_Index = 0;
    std::int32_t m_Used = 0;
    host::Handle<host::GameObject> m_Transform;
    std::deque<host::Handle<CoroutineBehaviour>> m_FreeQueue;
};

} // namespace brumbix
