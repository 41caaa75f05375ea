/*
 * Runs the event module on one EventPool: an update drains it, and its mode accepts unhandled
 * events but refuses duplicate handlers.
 */
#include "framework/core/event/EventManager.h"

#include "framework/core/registry/GameEntry.h"

namespace brumbix {

EventManager& GameEntry::Event() {
    return static_cast<EventManager&>(Slot(ModuleSlot::Event));
}

EventManager::EventManager()
    : m_EventPool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler) {}

void EventManager::Update(float, float) {
    m_EventPool.Update();
}

void EventManager::Shutdown() {
    m_EventPool.Shutdown();
}

} // namespace brumbix
