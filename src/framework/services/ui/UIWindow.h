#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/UIModule.h"

namespace brumbix {

namespace host {
class GameObject;
class Transform;
} // namespace host

class UIPathData;
class VexelWindow;
struct VexelBridge;

// Base of every window's logic object. Its component makes it once, when the window object is first
// created, and it lives as long as the object: closing parks the window, so its fields survive from one
// opening to the next. Hooks, all empty here: InitWidget then OnInit once; OnActivate and OnDeactivate
// when the object is shown and hidden (every opening and closing); OnOpen and OnClose from the window
// manager; DestroyWidget then OnTeardown when the object is destroyed. Event handlers and timers it owns
// are removed when its object is destroyed.
class UIWindow : public UIModule {
public:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void InitWidget() {}
    virtual void DestroyWidget() {}
    virtual void OnInit() {}
    virtual void OnTeardown() {}
    virtual void OnOpen(ObjectRef userData) { (void)userData; }
    virtual void OnClose() {}

    // Takes the component's bridge, object and placement, then InitWidget and OnInit.
    void Init(VexelWindow& window);
    void Destroy();
    void Open(ObjectRef userData) { OnOpen(userData); }
    void Close() { OnClose(); }
    void WindowInfo(const UIPathData& pathData) { m_PathData = &pathData; }

    VexelWindow* BaseWindow() const { return m_BaseWindow; }
    const VexelBridge* BaseBridge() const { return m_BaseBridge; }
    // The descriptor it was last opened with; null before its first opening.
    const UIPathData* PathData() const { return m_PathData; }
    host::GameObject* WindowObject() const { return m_WindowObject; }
    host::Transform* GetTransform() const { return m_Transform; }

protected:
    UIWindow() = default;

    VexelWindow* m_BaseWindow = nullptr;
    const VexelBridge* m_BaseBridge = nullptr;
    const UIPathData* m_PathData = nullptr;
    host::GameObject* m_WindowObject = nullptr;
    host::Transform* m_Transform = nullptr;
};

} // namespace brumbix
