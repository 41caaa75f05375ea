/*
 * Runs posted jobs on one thread in the order they were queued, with one mutex guarding the queue
 * and both flags.
 */
#include "platform/desktop/NativeWorker.h"

#include "host/Console.h"

#include <exception>

namespace brumbix {

// m_Thread is the last member declared, so the mutex, queue and flags exist before Run starts
// using them.
NativeWorker::NativeWorker() : m_Thread([this] { Run(); }) {}

NativeWorker::~NativeWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void NativeWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

// Must not be called from a job: m_Running stays true until that job returns, so the wait would
// never end.
void NativeWorker::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Jobs.empty() && !m_Running; });
}

void NativeWorker::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
        // Waking with an empty queue means m_Stop is set; jobs still queued at that moment are run
        // first.
        if (m_Jobs.empty()) {
            return;
        }
        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        m_Running = true;
        // The job runs unlocked so that it can call Post itself.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& ex) {
            host::ConsolePrint(host::ConsoleLevel::Error,
                               std::string("[native side] job failed: ") + ex.what());
        }
        lock.lock();
        m_Running = false;
        if (m_Jobs.empty()) {
            m_Idle.notify_all();
        }
    }
}

} // namespace brumbix
