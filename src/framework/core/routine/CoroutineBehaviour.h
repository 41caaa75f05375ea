#pragma once

#include "host/scene/Component.h"

#include <string>
#include <typeinfo>

namespace brumbix {

// A pooled worker object that multi-frame jobs run their routines on.
class CoroutineBehaviour final : public host::CopyableComponent<CoroutineBehaviour> {
public:
    // Records the current user and its full type name (empty text when there is none).
    template <class T>
    void SetWorker(const T* user) {
        m_WorkerObject = user;
        m_Worker = user != nullptr ? FullTypeName(typeid(*user)) : std::string();
    }
    const std::string& Worker() const { return m_Worker; }
    const void* WorkerObject() const { return m_WorkerObject; }

private:
    friend class CoroutineManager;

    static std::string FullTypeName(const std::type_info& type);

    std::string m_Worker;
    const void* m_WorkerObject = nullptr;
    // In the idle queue: a second release of the same worker changes nothing.
    bool m_Idle = false;
};

} // namespace brumbix
