#pragma once

namespace brumbix {

namespace host {
class GameObject;
class InputDispatcher;
} // namespace host

class UIPathData;

// What the game's window host gives the window manager and hears from it. The objects it gives are live
// objects of the world and outlive the manager's use of them.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    // The root the layers are made under.
    virtual host::GameObject* GetRoot() = 0;
    // The widget input dispatcher, switched off while windows load.
    virtual host::InputDispatcher* GetEventSystem() = 0;
    // The object each layer is copied from; closed windows are parked under it.
    virtual host::GameObject* GetCloneLayer() = 0;
    virtual void OpenLoading() = 0;
    virtual void CloseLoading() = 0;
    // After a window opened (or its template failed to load).
    virtual void OpenWindow(const UIPathData& pathData) = 0;
    // After a close.
    virtual void CloseWindow() = 0;
};

} // namespace brumbix
