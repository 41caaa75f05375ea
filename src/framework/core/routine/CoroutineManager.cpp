#include "framework/core/routine/CoroutineManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"
#include "host/scene/GameObject.h"

#include <fmt/format.h>

namespace brumbix {

CoroutineManager& GameEntry::Coroutine() {
    return static_cast<CoroutineManager&>(Slot(ModuleSlot::Coroutine));
}

namespace {

void ReportError(std::string_view text) {
    if (GameEntry::HasSlot(ModuleSlot::Logger)) {
        GameEntry::Logger().Error(text);
    } else {
        host::ConsolePrint(host::ConsoleLevel::Error, text);
    }
}

} // namespace

void CoroutineManager::Initialize(host::GameObject& parent) {
    m_Index = 0;
    m_Transform = parent.GetHandle();
    m_FreeQueue.clear();
    for (int i = 0; i < kInitialWorkers; ++i) {
        if (CoroutineBehaviour* worker = CreateWorker()) {
            worker->m_Idle = true;
            m_FreeQueue.emplace_back(worker);
        }
    }
}

CoroutineBehaviour* CoroutineManager::GetCoroutine(const void* user) {
    (void)user;
    CoroutineBehaviour* worker = nullptr;
    while (worker == nullptr && !m_FreeQueue.empty()) {
        // Workers go with their parent; such entries are dropped.
        worker = m_FreeQueue.front().Get();
        m_FreeQueue.pop_front();
    }
    if (worker == nullptr) {
        worker = CreateWorker();
        if (worker == nullptr) {
            ReportError("CoroutineManager has no parent object to make a worker under.");
            return nullptr;
        }
    }
    worker->m_Idle = false;
    ++m_Used;
    return worker;
}

void CoroutineManager::Release(CoroutineBehaviour* behaviour) {
    if (behaviour == nullptr || behaviour->IsDestroyed() || behaviour->m_Idle) {
        return;
    }
    --m_Used;
    behaviour->StopAllRoutines();
    behaviour->m_Idle = true;
    m_FreeQueue.emplace_back(behaviour);
}

CoroutineBehaviour* CoroutineManager::CreateWorker() {
    host::GameObject* parent = m_Transform.Get();
    if (parent == nullptr || parent->IsDestroyed()) {
        return nullptr;
    }
    ++m_Index;
    host::GameObject& object = parent->CreateChild(fmt::format("work{:03d}", m_Index));
    return &object.AddComponent<CoroutineBehaviour>();
}

} // namespace brumbix
