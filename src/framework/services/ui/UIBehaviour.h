#pragma once

#include "framework/services/ui/UIModule.h"

namespace brumbix {

namespace host {
class GameObject;
}

class VexelBehaviour;
struct VexelBridge;

// Base of every widget's (panel's, list row's) logic object, made by its component on first need. Hooks,
// all empty here: InitWidget then OnInit once; OnActivate and OnDeactivate as the object is shown and
// hidden; DestroyWidget then OnTeardown when it is destroyed; GetGuideButton for the tutorial hand.
// Event handlers and timers it owns are removed when its object is destroyed.
class UIBehaviour : public UIModule {
public:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void InitWidget() {}
    virtual void DestroyWidget() {}
    virtual void OnInit() {}
    virtual void OnTeardown() {}
    // The object the tutorial hand points at; none here.
    virtual host::GameObject* GetGuideButton() { return nullptr; }

    void Init(VexelBehaviour& behaviour);
    void Destroy();

    VexelBehaviour* BaseWindow() const { return m_BaseWindow; }
    const VexelBridge* BaseBridge() const { return m_BaseBridge; }

protected:
    UIBehaviour() = default;

    VexelBehaviour* m_BaseWindow = nullptr;
    const VexelBridge* m_BaseBridge = nullptr;
};

} // namespace brumbix
