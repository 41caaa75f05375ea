#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brumbix {

// The native side's own thread: runs posted jobs one at a time, in order.
class NativeWorker {
public:
    NativeWorker();
    // Runs what is still queued, then ends the thread.
    ~NativeWorker();
    NativeWorker(const NativeWorker&) = delete;
    NativeWorker& operator=(const NativeWorker&) = delete;

    void Post(std::function<void()> job);
    // Returns once every job posted before the call has run.
    void WaitIdle();
    bool IsWorkerThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }

private:
    void Run();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::function<void()>> m_Jobs;
    bool m_Running = false;
    bool m_Stop = false;
    std::thread m_Thread;
};

} // namespace brumbix
