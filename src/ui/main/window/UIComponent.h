#pragma once

#include "framework/services/ui/IUIManager.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"

#include <string>

namespace brumbix {

// The window module's game side: the root the layers are made under, the layer every layer is copied
// from, the input dispatcher, and what the game does when windows open and close (the busy indicator,
// the tutorial's pauses and the welcome that waits for the last pop-up to close).
class UIComponent final : public host::CopyableComponent<UIComponent>, public IUIManager {
public:
    UIComponent() = default;
    // A copy finds its objects by path in its own tree.
    UIComponent(const UIComponent& other);

    // "root" and "cloneLayer": paths from this object ("" is the object itself).
    void ReadSettings(host::ComponentSettings& settings) override;

    host::GameObject* GetRoot() override { return m_Root.Get(); }
    host::InputDispatcher* GetEventSystem() override;
    host::GameObject* GetCloneLayer() override { return m_CloneLayer.Get(); }
    void OpenLoading() override;
    void CloseLoading() override;
    void OpenWindow(const UIPathData& pathData) override;
    void CloseWindow() override;

protected:
    void OnCreate() override;

private:
    std::string m_RootPath;
    std::string m_CloneLayerPath;
    host::Handle<host::GameObject> m_Root;
    host::Handle<host::GameObject> m_CloneLayer;
};

} // namespace brumbix
