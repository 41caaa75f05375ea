#pragma once

#include "host/Result.h"

#include <any>
#include <string>
#include <vector>

namespace brumbix {

class DebuggerManager;

// One window of the developer overlay, a leaf of its tree of tabs.
class IDebuggerWindow {
public:
    virtual ~IDebuggerWindow() = default;

    virtual DebuggerManager* Manager() const = 0;
    virtual void SetManager(DebuggerManager* manager) = 0;
    virtual void Initialize(const std::vector<std::any>& args) = 0;
    virtual void Shutdown() = 0;
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnDraw() = 0;
};

// A window that holds windows by name, each shown under its own tab.
class IDebuggerWindowGroup : public IDebuggerWindow {
public:
    virtual int DebuggerWindowCount() const = 0;
    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual IDebuggerWindow* SelectedWindow() const = 0;
    virtual const std::vector<std::string>& GetDebuggerWindowNames() const = 0;
    // The window at the path, none when there is none; fails when a step of the path names a window.
    [[nodiscard]] virtual host::Result<IDebuggerWindow*> GetDebuggerWindow(const std::string& path) const = 0;
    // Fails for an empty path, a name already there, or a window where a group should be.
    [[nodiscard]] virtual host::Result<void> RegisterDebuggerWindow(const std::string& path,
                                                                    IDebuggerWindow* window) = 0;
};

} // namespace brumbix
