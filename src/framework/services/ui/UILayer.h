#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/LayerType.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class Template;
}

class UILayerData;
class UIManager;
class UIPathData;
class UIWindow;

// One of the nine window layers: a full-screen root whose children are its windows, in opening order.
// It starts hidden; opening a window on it shows it.
class UILayer {
public:
    UILayer(LayerType layerType, host::GameObject& attachedParent, UIManager& manager);
    virtual ~UILayer();
    UILayer(const UILayer&) = delete;
    UILayer& operator=(const UILayer&) = delete;

    // Shows the root; with an object: activates it, puts it under the root stretched, records it, and
    // opens its logic object (descriptor set, then OnOpen). False without an object.
    virtual bool DoOpenWindow(const UIPathData& pathData, host::GameObject* uiObj, ObjectRef userData);
    // Copies the template and opens the copy.
    void ShowUI(const UIPathData& pathData, const host::Template& uiTemplate, ObjectRef userData);
    // Closes every window of the descriptor's name; a second later hides the root if the layer is empty.
    void CloseUI(const UIPathData* pathData);
    // Closes every window, front to back.
    void CloseAllUI();
    // Takes the window's entry out (back to the pool); false when it holds none.
    bool Remove(const UIWindow& window);

    UILayerData* GetUIInfo(std::string_view uiName) const;
    bool Exist(std::string_view uiName) const { return GetUIInfo(uiName) != nullptr; }
    // The logic objects of the entries of that name, in order; null for windows without one.
    std::vector<UIWindow*> GetWindowList(std::string_view uiName) const;
    std::vector<UIWindow*> GetAllUI() const;
    int ShowUICount() const;
    void HideLayer();
    void ShowLayer();

    LayerType GetLayerType() const { return m_LayerType; }
    host::GameObject* AttachedParent() const { return m_AttachedParent.Get(); }
    int DisplayOrders() const { return m_DisplayOrders; }
    // The entries, in opening order; those of windows destroyed meanwhile are dropped first.
    const std::vector<UILayerData*>& AddedUIs() const;

protected:
    UIManager& Manager() const { return m_Manager; }

private:
    void Prune() const;

    // Pruned lazily by the queries.
    mutable std::vector<UILayerData*> m_AddedUIs;
    host::Handle<host::GameObject> m_AttachedParent;
    LayerType m_LayerType;
    int m_DisplayOrders;
    UIManager& m_Manager;
    // Expires with the layer, so that a timer still pending then does nothing.
    std::shared_ptr<int> m_Lifetime = std::make_shared<int>(0);
};

} // namespace brumbix
