#pragma once

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "support/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

namespace brumbix::host::test {

// Writes "<object>:<hook>" for each lifecycle hook into a shared trace, and runs an optional action
// inside chosen hooks so that tests can change the tree from within a callback.
class Probe : public CopyableComponent<Probe> {
public:
    using Action = std::function<void(Probe&)>;

    explicit Probe(std::vector<std::string>* trace = nullptr) : m_Trace(trace) {}

    Action onCreate;
    Action onEnable;
    Action onDisable;
    Action onUpdate;
    Action onDestroy;
    bool traceFrames = true;

protected:
    void OnCreate() override { Hook("create", onCreate); }
    void OnEnable() override { Hook("enable", onEnable); }
    void OnDisable() override { Hook("disable", onDisable); }
    void OnStart() override { Hook("start", {}); }
    void OnUpdate() override {
        if (traceFrames) {
            Hook("update", onUpdate);
        } else if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnEndOfFrame() override {
        if (traceFrames) {
            Hook("end", {});
        }
    }
    void OnDestroy() override { Hook("destroy", onDestroy); }

private:
    void Hook(const char* hook, const Action& action) {
        if (m_Trace != nullptr) {
            m_Trace->push_back(GetGameObject().Name() + ":" + hook);
        }
        if (action) {
            action(*this);
        }
    }

    std::vector<std::string>* m_Trace;
};

using brumbix::test::LogCapture;

} // namespace brumbix::host::test
